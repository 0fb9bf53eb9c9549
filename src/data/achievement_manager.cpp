/*
 * Tracks progress towards the achievements and keeps it in the key-value store. Init must run
 * first: it indexes the authored entries by id and then loads their flags and the two counters.
 * After that the game reports progress through the Check, Increment and Add methods, which compare
 * a count with a milestone table and pass each reached entry to CompleteAchievement. That sets the
 * flag, fires the event and saves. Claiming only marks the entries and sums their rewards; paying
 * them is left to the caller.
 */
#include "data/achievement_manager.h"

#include <span>
#include <utility>

#include "core/extensions/helper.h"
#include "data/car_data_manager.h"
#include "data/chapter_data.h"
#include "data/currency_math.h"
#include "data/design_json.h"
#include "data/save_record.h"
#include "platform/base/global_state.h"
#include "platform/base/log.h"
#include "platform/store/key_value_store.h"

engine::Event<AchievementID> AchievementManager::AchievementCompleted;
EventExtensions::EventDelegate AchievementManager::AchievementsClaimed;

namespace {
// The events are static and outlive the objects that listen to them, so a reset of the global
// state empties both handler lists.
const engine::GlobalState::SignUp reset([] {
  AchievementManager::AchievementCompleted.Clear();
  AchievementManager::AchievementsClaimed.Clear();
});
}  // namespace

namespace {

using Milestone = std::pair<int, AchievementID>;

// Every milestone table must list its thresholds in ascending order, because CheckMilestones stops
// at the first one that the counter hasn't reached.
const Milestone kNoDamageRaces[] = {{1, AchievementID::RacesWithoutDamage1},
                                   {3, AchievementID::RacesWithoutDamage2},
                                   {6, AchievementID::RacesWithoutDamage3},
                                   {12, AchievementID::RacesWithoutDamage4},
                                   {24, AchievementID::RacesWithoutDamage5}};
const Milestone kGoldTrophies[] = {{6, AchievementID::GoldTrophies1},
                                  {12, AchievementID::GoldTrophies2},
                                  {24, AchievementID::GoldTrophies3}};
const Milestone kOwnedCars[] = {{3, AchievementID::OwnedCars1}, {5, AchievementID::OwnedCars2}};
const Milestone kFullyUpgraded[] = {{1, AchievementID::FullyUpgraded1},
                                   {3, AchievementID::FullyUpgraded2},
                                   {5, AchievementID::FullyUpgraded3}};
const Milestone kEarnedGold[] = {{1000000, AchievementID::EarnedGold1},
                                {3000000, AchievementID::EarnedGold2}};

void Flush() {
  if (!engine::Store::Get().Save()) engine::Log::Warning("[Achievs] The store could not be written");
}

}  // namespace

// The map and the record order hold plain pointers to objects owned by achievements, so this has
// to run again if that list changes. Loading comes last because it finds its entries through the
// map.
void AchievementManager::Init(const CarDataManager* cars_, const ChapterDataManager* chapters_) {
  cars = cars_;
  chapters = chapters_;
  achievMap.clear();
  recordOrder.clear();
  for (auto& achievement : achievements) {
    if (!achievMap.emplace(achievement->id, achievement.get()).second) {
      engine::Log::Warning("[Achievs] Achievement listed twice: " + EnumName(achievement->id));
      // The first entry with an id wins. A repeated one stays in achievements, but it can be
      // neither looked up by id nor saved.
      continue;
    }
    recordOrder.push_back(achievement.get());
  }
  Load();
}

Achievement* AchievementManager::Get(AchievementID id) const {
  const auto it = achievMap.find(id);
  return it == achievMap.end() ? nullptr : it->second;
}

// Starts from the lowest threshold on each call, so a counter that jumps over several milestones
// completes them all. With 7 races without damage, the entries at 1, 3 and 6 complete and the loop
// stops at 12.
void AchievementManager::CheckMilestones(std::span<const std::pair<int, AchievementID>> milestones,
                                         int counter) {
  for (const auto& [threshold, id] : milestones) {
    if (counter < threshold) break;
    CompleteAchievement(id);
  }
}

void AchievementManager::CheckForCars() {
  if (!cars) return;
  const int owned = cars->GetOwnedCarCount();
  CheckMilestones(kOwnedCars, owned);
}

void AchievementManager::CheckForUpgrades() {
  if (!cars) return;
  const int upgraded = cars->GetFullyUpgradedCarCount();
  CheckMilestones(kFullyUpgraded, upgraded);
}

void AchievementManager::CheckForTrophies() {
  if (!chapters) return;
  const int trophies = chapters->GetGoldTrophyCount();
  CheckMilestones(kGoldTrophies, trophies);
}

void AchievementManager::IncrementNoDamageRaces() {
  // A saturating sum keeps a huge count from wrapping to a negative one, which would fall below
  // every threshold.
  noDamageRacesCount = SaturatingAdd(noDamageRacesCount, 1);
  CheckMilestones(kNoDamageRaces, noDamageRacesCount);
  engine::Store::Get().SetInt(noDamageRacesPrefsKey, noDamageRacesCount);
  Flush();
}

void AchievementManager::AddGoldCollected(int gold) {
  collectedGold = SaturatingAdd(collectedGold, gold);
  CheckMilestones(kEarnedGold, collectedGold);
  engine::Store::Get().SetInt(goldCollectedPrefsKey, collectedGold);
  Flush();
}

void AchievementManager::CompleteAchievement(AchievementID id) {
  Achievement* achievement = Get(id);
  if (!achievement) {
    engine::Log::Warning("[Achievs] No achievement " + EnumName(id));
    return;
  }
  // The counts are checked again and again with the same result; an entry completed earlier ends
  // here, without a second event or another write.
  if (!achievement->TryCompleting()) return;
  // Handlers run with the flag already set but before the record is written, so whatever they
  // change in the book is part of this save.
  EventExtensions::Fire(AchievementCompleted, id);
  Save();
}

Reward AchievementManager::GetTotalUnclaimedReward() const {
  Reward total;
  for (const auto& achievement : achievements) {
    if (achievement->completed && !achievement->rewardClaimed) total = total + achievement->reward;
  }
  return total;
}

bool AchievementManager::HasAnyUnclaimed() const {
  for (const auto& achievement : achievements) {
    if (achievement->completed && !achievement->rewardClaimed) return true;
  }
  return false;
}

// The flags are set before the event fires, so a handler that asks HasAnyUnclaimed sees the new
// state. The event and the save happen even when there was nothing to claim, and the returned sum
// is then a default Reward.
Reward AchievementManager::MarkRewardsClaimed() {
  Reward total;
  for (auto& achievement : achievements) {
    if (!achievement->completed || achievement->rewardClaimed) continue;
    achievement->MarkRewardClaimed();
    total = total + achievement->reward;
  }
  EventExtensions::Fire(AchievementsClaimed);
  Save();
  return total;
}

// The version comes first, then one piece per entry with its id and flag digits. With version 1, a
// completed and claimed entry 1 and an untouched entry 2 give "1.1;110.2;000".
std::string AchievementManager::GetSaveString() const {
  std::string record = std::to_string(version);
  for (const Achievement* achievement : recordOrder) {
    record += mainSeparator;
    record += std::to_string(static_cast<int>(achievement->id));
    record += secondarySeparator;
    achievement->AppendTo(record);
  }
  return record;
}

void AchievementManager::Save() const {
  const std::string record = GetSaveString();
  engine::Store::Get().SetString(prefsKey, record);
  engine::Log::Info("[Achievs/Save] Saved: " + record);
  Flush();
}

void AchievementManager::Load() {
  engine::KeyValueStore& store = engine::Store::Get();
  const std::string record = store.GetString(prefsKey);
  if (record.empty()) {
    engine::Log::Info("[Achievs/Load] No data");
  } else {
    LoadFromString(record);
  }
  // The counters have their own keys, so they load even if the record is empty or malformed.
  collectedGold = store.GetInt(goldCollectedPrefsKey, 0);
  noDamageRacesCount = store.GetInt(noDamageRacesPrefsKey, 0);
}

// Overwrites only the flags of entries named in the record; an achievement missing from it keeps
// its current flags, as one added to the design later would.
bool AchievementManager::LoadFromString(const std::string& record) {
  const auto pieces = SaveRecord::Split(record, mainSeparator);
  std::string error;
  int loadedVersion = 0;
  if (!SaveRecord::ParseInt(pieces[0], loadedVersion, error)) {
    engine::Log::Error("[Achievs/Load] Exception: " + error);
    SaveRecord::KeepBadCopy(prefsKey, record);
    return false;
  }
  bool clean = true;
  for (size_t i = 1; i < pieces.size(); ++i) {
    const auto parts = SaveRecord::Split(pieces[i], secondarySeparator);
    int number = 0;
    if (!Helper::TryParseInt(parts[0], number)) {
      engine::Log::Warning(engine::Str("[Achievs/Load] Invalid ID: ", pieces[i]));
      clean = false;
      continue;
    }
    // A bad entry costs only itself, so later entries keep their claimed flags.
    Achievement* achievement = nullptr;
    const auto id = EnumFromNumber<AchievementID>(number);
    if (id) achievement = Get(*id);
    if (!achievement) {
      error = engine::Str("no achievement with id ", number);
    } else if (parts.size() < 2) {
      error = engine::Str("entry \"", pieces[i], "\" has no digits");
      // A null pointer marks the entry as failed for the shared check below, even when its id was
      // found.
      achievement = nullptr;
    } else if (!achievement->Load(loadedVersion, parts[1], error)) {
      achievement = nullptr;
    }
    if (!achievement) {
      engine::Log::Error("[Achievs/Load] Exception: " + error + "; entry skipped");
      clean = false;
    }
  }
  // The next Save rebuilds the record from memory and would lose what the skipped entries held, so
  // the faulty text is set aside first.
  if (!clean) SaveRecord::KeepBadCopy(prefsKey, record);
  return clean;
}

void from_json(const nlohmann::json& json, AchievementManager& manager) {
  design::ReadRecords(json, "AchievementManager", "achievements", manager.achievements);
}
