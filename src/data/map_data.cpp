/*
 * Runs one map's lock, cool-down and goal progress, converts that progress to and from its entry
 * in the mode's record, and reads the map's design data. The design data comes first, then Init,
 * then Load, which replaces the starting progress. Saving goes through the parent mode, which
 * writes its whole record, so a change to one map is stored together with its siblings.
 */
#include "data/map_data.h"

#include <cmath>

#include "data/currency_math.h"
#include "data/design_json.h"
#include "data/game_mode_data.h"
#include "data/save_record.h"
#include "platform/base/log.h"

void MapData::Init(GameModeData* parent_) {
  parent = parent_;
  // Must come after the mode's multiplier has been read, because the goal keeps its own copy. A
  // map without a mode repeats at full reward.
  goal.Init(parent ? parent->completedRewardMultiplier : 1.0f);
  goal.CalcPercent();
}

void MapData::SetCooldownSeconds(int seconds) {
  delayEndTime = LocalClock::AddSeconds(LocalClock::Now(), seconds);
}

void MapData::Refresh() {
  // CooldownSeconds rounds down, so the cool-down ends when less than one second is left. The
  // change stays in memory until something saves.
  if (hasCooldown && CooldownSeconds() == 0) {
    hasCooldown = false;
    delayEndTime = LocalClock::Now();
  }
}

void MapData::StartCooldown() {
  if (cooldownInMinutes <= 0) return;
  // Set before Save, because the saved end time is written according to this flag. Fractions of a
  // second are dropped: 0.5 minutes gives 30 seconds, 0.01 minutes gives 0, which the next Refresh
  // ends.
  hasCooldown = true;
  SetCooldownSeconds(SaturatingFloatToInt(std::trunc(cooldownInMinutes * 60.0f)));
  Save();
}

// Does not save; the caller has to, or the stored record keeps the old end time.
void MapData::ClearCooldown() {
  hasCooldown = false;
  delayEndTime = LocalClock::Now();
}

void MapData::Unlock() {
  isUnlocked = true;
  Save();
}

bool MapData::CanAutoUnlock() const {
  const int previous = parent ? parent->GetPrevMapTrophyValue(this) : 0;
  // A previous value of -1 passes whatever the threshold is. Otherwise the trophy's number is
  // compared, so a threshold of 2 accepts silver or gold. Level and price are not looked at here.
  return previous == -1 || previous >= prevTrophysToUnlock;
}

void MapData::Save() {
  if (parent) {
    parent->Save();
  } else {
    engine::Log::Warning("[Map] " + id + " belongs to no game mode; nothing saved");
  }
}

// Leaves the step flags alone, so it can be called to preview a reward. Call it before
// CompleteGoal, which would turn first-time rewards into repeat ones.
Reward MapData::GetGoalReward(int achievedValue) { return goal.GetTotalEarnedReward(achievedValue, false); }

// Changes memory only; the progress is stored at the next Save.
void MapData::CompleteGoal(int achievedValue) { goal.MarkCompleted(achievedValue); }

int MapData::GetIndex() const { return parent ? parent->GetMapIndex(this) : -1; }

// The order of the parts must match Load. For example, "1.0.110" reads back as unlocked, no
// cool-down, first two steps completed.
std::string& MapData::AppendSaveTo(std::string& builder) const {
  builder += SaveRecord::FlagDigit(isUnlocked);
  builder += separator;
  builder += SaveRecord::EndTimeText(hasCooldown, delayEndTime);
  builder += separator;
  return goal.AppendSaveTo(builder);
}

bool MapData::Load(std::string_view dataString, int, std::string& error) {
  const auto parts = SaveRecord::Split(dataString, separator);
  // Further parts are ignored, and so is the version argument.
  if (parts.size() < 3) {
    error = engine::Str("entry \"", dataString, "\" has ", parts.size(), " parts, not 3");
    return false;
  }
  // An entry without a cool-down gets the present moment as its end, so CooldownSeconds gives 0.
  Ticks endTime = LocalClock::Now();
  bool cooling = false;
  if (parts[1] != "0") {
    if (!SaveRecord::ParseTicks(parts[1], endTime, error)) return false;
    // A cool-down that ran out while the game was closed loads as none.
    cooling = endTime > LocalClock::Now();
  }
  bool unlocked = false;
  if (!SaveRecord::ParseFlag(parts[0], unlocked, error)) return false;
  // Last of the checks that can fail, because it changes the goal when it succeeds. The map's own
  // fields are assigned only after it, which keeps a malformed entry from being half applied.
  if (!goal.Load(parts[2], error)) return false;
  isUnlocked = unlocked;
  delayEndTime = endTime;
  hasCooldown = cooling;
  return true;
}

void from_json(const nlohmann::json& json, MapAICarData& data) {
  design::Read(json, "MapAICarData", "model", data.model);
  design::Read(json, "MapAICarData", "upgradeLevels", data.upgradeLevels);
}

void from_json(const nlohmann::json& json, MapAIData& data) {
  constexpr const char* r = "MapAIData";
  design::Read(json, r, "skill", data.skill);
  design::Read(json, r, "skillModifier", data.skillModifier);
  design::Read(json, r, "nitroFactor", data.nitroFactor);
  design::Read(json, r, "recommendedLevel", data.recommendedLevel);
  design::Read(json, r, "recommendedUpgradeCount", data.recommendedUpgradeCount);
  design::Read(json, r, "recommendedPower", data.recommendedPower);
  design::Read(json, r, "aiCars", data.aiCars);
}

void from_json(const nlohmann::json& json, MapBonusData& data) {
  design::Read(json, "MapBonusData", "amount", data.amount);
}

void from_json(const nlohmann::json& json, MapBonusDataSet& data) {
  constexpr const char* r = "MapBonusDataSet";
  // HasBonuses looks at this name alone, whatever the amounts below are.
  design::Read(json, r, "bonusSetTemplateName", data.bonusSetTemplateName);
  design::Read(json, r, "goldBonus", data.goldBonus);
  design::Read(json, r, "expBonus", data.expBonus);
  design::Read(json, r, "nitroBonus", data.nitroBonus);
  design::Read(json, r, "repairBonus", data.repairBonus);
}

// Fills an existing object, since MapData cannot be copied. The parent and the cool-down state are
// not design data and keep their values.
void from_json(const nlohmann::json& json, MapData& map) {
  constexpr const char* r = "MapData";
  design::Read(json, r, "id", map.id);
  design::Read(json, r, "displayName", map.displayName);
  design::Read(json, r, "picID", map.picID);
  design::Read(json, r, "raceType", map.raceType);
  // Until Init has run, a checkpoint goal would still be compared as a position goal.
  design::Read(json, r, "goal", map.goal);
  design::Read(json, r, "unlockable", map.unlockable);
  // The starting state for a new player; a stored entry overrides it in Load.
  design::Read(json, r, "isUnlocked", map.isUnlocked);
  design::Read(json, r, "levelToUnlock", map.levelToUnlock);
  design::Read(json, r, "prevTrophysToUnlock", map.prevTrophysToUnlock);
  design::Read(json, r, "costToUnlock", map.costToUnlock);
  design::Read(json, r, "cooldownInMinutes", map.cooldownInMinutes);
  design::Read(json, r, "costToSkipDelay", map.costToSkipDelay);
  design::Read(json, r, "costToPlay", map.costToPlay);
  design::Read(json, r, "bonusSet", map.bonusSet);
  design::Read(json, r, "laps", map.laps);
  design::Read(json, r, "isReverse", map.isReverse);
  design::Read(json, r, "track", map.track);
  design::Read(json, r, "startSetTemplateName", map.startSetTemplateName);
  design::Read(json, r, "checkpointsTemplateName", map.checkpointsTemplateName);
  design::Read(json, r, "checkpointTimeout", map.checkpointTimeout);
  design::Read(json, r, "pathVariant", map.pathVariant);
  design::Read(json, r, "movingObjectSetTemplateName", map.movingObjectSetTemplateName);
  design::Read(json, r, "mapAIData", map.mapAIData);
  design::Read(json, r, "showTutorial", map.showTutorial);
}
