#include "data/player_data.h"

#include <climits>
#include <cstdint>

#include "core/extensions/helper.h"
#include "data/achievement_manager.h"
#include "data/currency_math.h"
#include "data/data_manager.h"
#include "data/save_record.h"
#include "platform/base/global_state.h"
#include "platform/base/log.h"
#include "platform/store/key_value_store.h"

EventExtensions::EventDelegate PlayerData::ChangedEvent;
EventExtensions::EventDelegate PlayerData::InsufficientGoldEvent;
EventExtensions::EventDelegate PlayerData::InsufficientVipEvent;
int PlayerData::gold = 0;
int PlayerData::vip = 0;
int PlayerData::xp = 0;
int PlayerData::level = 0;

namespace {
const engine::GlobalState::SignUp reset([] {
  PlayerData::Reset();
  PlayerData::ChangedEvent.Clear();
  PlayerData::InsufficientGoldEvent.Clear();
  PlayerData::InsufficientVipEvent.Clear();
});
}  // namespace

namespace {

// A price part below zero would pay the player; spending treats it as free.
int SpendablePart(int part, const char* currency) {
  if (part >= 0) return part;
  engine::Log::Warning(engine::Str("[PlayerData] Negative ", currency, " price ", part, " treated as 0"));
  return 0;
}

}  // namespace

float PlayerData::LevelProgress() {
  return static_cast<float>(xp) / static_cast<float>(NextLevelXP());
}

int PlayerData::NextLevelXP() {
  if (level == 2) return 150;
  const int64_t needed = static_cast<int64_t>(level / 2) * 100 + 100;
  // Levels are never negative in a loaded profile; the floor keeps the level loop finite anyway.
  if (needed < 100) return 100;
  return needed > INT_MAX ? INT_MAX : static_cast<int>(needed);
}

void PlayerData::AddReward(const Reward& reward) {
  gold = SaturatingAdd(gold, reward.Gold());
  vip = SaturatingAdd(vip, reward.Vip());
  xp = SaturatingAdd(xp, reward.Exp());
  AwardLevels();
  Save();
  EventExtensions::Fire(ChangedEvent);
}

void PlayerData::AddGold(int goldToAdd) {
  gold = SaturatingAdd(gold, goldToAdd);
  DataManager::Instance().achievementManager.AddGoldCollected(goldToAdd);
  Save();
  EventExtensions::Fire(ChangedEvent);
}

void PlayerData::AddVip(int vipToAdd) {
  vip = SaturatingAdd(vip, vipToAdd);
  Save();
  EventExtensions::Fire(ChangedEvent);
}

void PlayerData::AddExp(int xpToAdd) {
  xp = SaturatingAdd(xp, xpToAdd);
  AwardLevels();
  Save();
  EventExtensions::Fire(ChangedEvent);
}

void PlayerData::AwardLevels() {
  while (level < INT_MAX && xp >= NextLevelXP()) {
    xp -= NextLevelXP();
    level += 1;
    engine::Log::Info("Adding 1 vip for level");
    vip = SaturatingAdd(vip, 1);
  }
}

bool PlayerData::CanSpendResources(const Price& priceToSpend) {
  return CanSpendResources(priceToSpend.Gold(), priceToSpend.Vip());
}

bool PlayerData::CanSpendResources(int goldToSpend, int vipToSpend) {
  return CheckFunds(SpendablePart(goldToSpend, "gold"), SpendablePart(vipToSpend, "VIP"));
}

bool PlayerData::TrySpendingResources(const Price& priceToSpend) {
  return TrySpendingResources(priceToSpend.Gold(), priceToSpend.Vip());
}

bool PlayerData::TrySpendingResources(int goldToSpend, int vipToSpend) {
  engine::Log::Info(engine::Str("[PlayerData] Trying to spend: ", goldToSpend, "|", vipToSpend,
                                "  against: ", gold, "|", vip));
  goldToSpend = SpendablePart(goldToSpend, "gold");
  vipToSpend = SpendablePart(vipToSpend, "VIP");
  if (!CheckFunds(goldToSpend, vipToSpend)) return false;
  vip -= vipToSpend;
  gold -= goldToSpend;
  Save();
  EventExtensions::Fire(ChangedEvent);
  return true;
}

bool PlayerData::CheckFunds(int goldToSpend, int vipToSpend) {
  const bool goldShort = gold < goldToSpend;
  const bool vipShort = vip < vipToSpend;
  if (goldShort) EventExtensions::Fire(InsufficientGoldEvent);
  if (vipShort) EventExtensions::Fire(InsufficientVipEvent);
  return !goldShort && !vipShort;
}

void PlayerData::Load() {
  const std::string record = engine::Store::Get().GetString(prefsKey);
  if (record.empty()) {
    engine::Log::Info("[Player/Load] No data");
    Reset();
    return;
  }
  Load(record);
}

void PlayerData::Load(const std::string& loadedString) {
  std::string error;
  const auto pieces = Helper::ParseStringToIntArray(loadedString, '.', &error);
  if (!pieces) {
    engine::Log::Warning("[Player/Load] Error: " + error);
    SaveRecord::KeepBadCopy(prefsKey, loadedString);
    return;
  }
  const std::vector<int>& p = *pieces;
  int* targets[] = {&gold, &vip, &level, &xp};
  for (size_t i = 0; i < 4; ++i) {
    if (i + 1 >= p.size()) {
      engine::Log::Warning(engine::Str("[Player/Load] Error: the record has ", p.size(),
                                       " pieces, not 6"));
      SaveRecord::KeepBadCopy(prefsKey, loadedString);
      return;
    }
    *targets[i] = p[i + 1];
  }
  if (p.size() < 6) {
    engine::Log::Warning(engine::Str("[Player/Load] Error: the record has ", p.size(),
                                     " pieces, not 6"));
    SaveRecord::KeepBadCopy(prefsKey, loadedString);
    return;
  }
  engine::Log::Info(engine::Str("[Player/Load] Load OK, version: ", p[0]));
}

void PlayerData::Reset() {
  gold = 0;
  vip = 10;
  level = 0;
  xp = 0;
}

void PlayerData::Save() {
  const std::string record = GetSaveString();
  engine::Log::Info("[PlayerData/Save] Saving: " + record);
  SaveRecord::Write(prefsKey, record);
}

std::string PlayerData::GetSaveString() {
  return engine::Str(version, ".", gold, ".", vip, ".", level, ".", xp, ".", 0);
}

void PlayerData::DebugClear() {
  gold = 0;
  vip = 0;
  EventExtensions::Fire(ChangedEvent);
  Save();
}
