/*
 * Works out an upgradeable stat's values, costs and progress from its level tables, runs the
 * upgrade timer, and converts the stat to and from its save text. Table lookups go through At,
 * which holds the index inside the table, so a short table or the top level needs no special case.
 * Loading has two steps: ParseSaved checks and repairs the text into a SavedState, and ApplySaved
 * copies that into the stat. The text methods of FloatDataProperty show the same tables divided by
 * its factor.
 */
#include "data/data_property.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/design_json.h"
#include "data/save_record.h"
#include "platform/base/log.h"

// With the table {10, 20, 30}, index 5 gives 30 and index -1 gives 10. The empty case must return
// first, because `last` would be -1 and clamp needs a lower bound no higher than the upper one.
int DataProperty::At(const std::vector<int>& table, int index) {
  if (table.empty()) return 0;
  const int last = static_cast<int>(table.size()) - 1;
  return table[static_cast<size_t>(std::clamp(index, 0, last))];
}

// Rounded up, so a short delay still costs something: 90 seconds are 1.5 minutes, half of that is
// 0.75, and the price is 1. A delay of 0 costs 0.
int DataProperty::NextSkipCost() const {
  const float minutes = static_cast<float>(NextDelay()) / 60.0f;
  return static_cast<int>(std::ceil(minutes * 0.5f));
}

// Level 2 of a five-level table gives 2 / 4 = 0.5. The divisor is held at 1 or more, so a stat
// with one level or none does not divide by zero.
float DataProperty::Progress() const {
  return static_cast<float>(currLevel) / static_cast<float>(std::max(LevelCount() - 1, 1));
}

float DataProperty::NextProgress() const {
  const float progress =
      static_cast<float>(currLevel + 1) / static_cast<float>(std::max(LevelCount() - 1, 1));
  // At the top of five levels the quotient is 5 / 4, which the clamp brings back to a full bar.
  return std::clamp(progress, 0.0f, 1.0f);
}

void DataProperty::StartUpgrade() {
  isUpgrading = true;
  // NextDelay looks one level above currLevel, so the timer must start while the stat is still at
  // its old level.
  upgradeEndTime = LocalClock::AddSeconds(LocalClock::Now(), NextDelay());
}

// Checks neither the flag nor the timer; IsUpgradeFinishPending is the test for an upgrade whose
// time has run out.
void DataProperty::FinishUpgrade() {
  isUpgrading = false;
  upgradeEndTime = LocalClock::Now();
  currLevel = std::min(currLevel + 1, std::max(LevelCount() - 1, 0));
}

std::string& DataProperty::AppendTo(std::string& builder) const {
  builder += std::to_string(currLevel);
  builder += saveSeparator;
  builder += SaveRecord::EndTimeText(isUpgrading, upgradeEndTime);
  return builder;
}

// `state` is written at the very end, so a failed parse leaves the caller's copy as it was. With a
// top level of 4, "7|0" reads as level 4 with no upgrade.
bool DataProperty::ParseSaved(std::string_view saveString, SavedState& state, std::string& error,
                              std::string_view owner) const {
  const auto parts = SaveRecord::Split(saveString, saveSeparator);
  if (parts.size() < 2) {
    error = engine::Str("stat \"", saveString, "\" has no '|'");
    return false;
  }
  int level = 0;
  if (!SaveRecord::ParseInt(parts[0], level, error)) return false;
  bool upgrading = false;
  Ticks endTime = LocalClock::Now();
  if (parts[1] != "0") {
    if (!SaveRecord::ParseTicks(parts[1], endTime, error)) return false;
    upgrading = true;
  }
  const int top = std::max(LevelCount() - 1, 0);
  if (level < 0 || level > top) {
    engine::Log::Warning(engine::Str("[DataProperty/Load] ", owner, " stored level ", level,
                                     " lies outside 0..", top, "; clamped"));
    level = std::clamp(level, 0, top);
  }
  // Runs after the clamp, so a level cut down to the top loses its upgrade as well; there is no
  // next level for it to reach.
  if (upgrading && level >= top) {
    engine::Log::Warning(engine::Str("[DataProperty/Load] ", owner,
                                     " upgrade stored at the top level dropped"));
    upgrading = false;
    endTime = LocalClock::Now();
  }
  state = SavedState{level, upgrading, endTime};
  return true;
}

void DataProperty::ApplySaved(const SavedState& state) {
  currLevel = state.level;
  isUpgrading = state.upgrading;
  upgradeEndTime = state.endTime;
}

bool DataProperty::Load(std::string_view saveString, std::string& error, std::string_view owner) {
  SavedState state;
  if (!ParseSaved(saveString, state, error, owner)) return false;
  ApplySaved(state);
  return true;
}

// The result for halves depends on nearbyint's rounding mode, to even by default: 0.125 becomes
// 12.5, then 12, and returns as 0.12.
float DataProperty::RoundToCentesimal(float value) {
  return std::nearbyint(value * 100.0f) / 100.0f;
}

// Values that round to ten million or more switch to exponent form, so 10000000 prints as "1e+07".
std::string DataProperty::FloatText(float value) {
  char text[32];
  std::snprintf(text, sizeof(text), "%.7g", static_cast<double>(value));
  return text;
}

std::string DataProperty::ParamToCurrentString(int param, std::string_view suffix) const {
  return engine::Str(param, suffix, "/", CurrentValue(), suffix);
}

std::string DataProperty::ParamToNextString(int param, std::string_view suffix) const {
  return engine::Str(param, suffix, "/", NextValue(), suffix);
}

std::string DataProperty::CurrentToMaxString(std::string_view suffix) const {
  return engine::Str(CurrentValue(), "/", MaxValue(), suffix);
}

std::string DataProperty::ValueString(std::string_view suffix) const {
  return engine::Str(CurrentValue(), suffix);
}

std::string DataProperty::NextValueString(std::string_view suffix) const {
  return engine::Str(NextValue(), suffix);
}

std::string DataProperty::MaxValueString(std::string_view suffix) const {
  return engine::Str(MaxValue(), suffix);
}

// `param` is in hundredths like the table: 1250 against a current value of 1500 with the suffix
// "s" gives "12.5s/15s".
std::string FloatDataProperty::ParamToCurrentString(int param, std::string_view suffix) const {
  return engine::Str(FloatText(RoundToCentesimal(static_cast<float>(param) / 100.0f)), suffix, "/",
                     FloatText(CurrentFloatValue()), suffix);
}

std::string FloatDataProperty::CurrentToMaxString(std::string_view suffix) const {
  return engine::Str(FloatText(CurrentFloatValue()), suffix, "/", FloatText(MaxFloatValue()), suffix);
}

std::string FloatDataProperty::ValueString(std::string_view suffix) const {
  return engine::Str(FloatText(CurrentFloatValue()), suffix);
}

std::string FloatDataProperty::NextValueString(std::string_view suffix) const {
  return engine::Str(FloatText(NextFloatValue()), suffix);
}

std::string FloatDataProperty::MaxValueString(std::string_view suffix) const {
  return engine::Str(FloatText(MaxFloatValue()), suffix);
}

// The tables are read independently and may differ in length. LevelCount follows levelValues
// alone, and At repeats the last entry of a shorter table.
void from_json(const nlohmann::json& json, DataProperty& property) {
  design::Read(json, "DataProperty", "currLevel", property.currLevel);
  design::Read(json, "DataProperty", "levelCosts", property.levelCosts);
  design::Read(json, "DataProperty", "levelValues", property.levelValues);
  design::Read(json, "DataProperty", "levelUpgradeTimes", property.levelUpgradeTimes);
  design::Read(json, "DataProperty", "levelPower", property.levelPower);
}
