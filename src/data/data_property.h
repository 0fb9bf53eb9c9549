#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "core/extensions/save_text.h"
#include "data/local_clock.h"

// An upgradeable stat: authored tables per level (gold cost, value, upgrade time, power), the
// current level and a running upgrade to the next level. Saved as "level|endTicks" ("0" when
// no upgrade runs).
class DataProperty : public IAppendable {
 public:
  static constexpr char saveSeparator = '|';

  int currLevel = 0;
  std::vector<int> levelCosts{0};
  std::vector<int> levelValues{0};
  std::vector<int> levelUpgradeTimes{0};
  std::vector<int> levelPower{0};

  bool HasLevels() const { return LevelCount() > 1; }
  bool HasNextLevel() const { return currLevel + 1 < LevelCount(); }
  int LevelCount() const { return static_cast<int>(levelValues.size()); }

  int CurrentValue() const { return At(levelValues, currLevel); }
  int CurrentPower() const { return At(levelPower, currLevel); }
  // The next level's entries; at the top level they repeat the top entry.
  int NextValue() const { return At(levelValues, currLevel + 1); }
  int NextCost() const { return At(levelCosts, currLevel + 1); }
  int NextDelay() const { return At(levelUpgradeTimes, currLevel + 1); }
  int NextPower() const { return At(levelPower, currLevel + 1); }
  int MaxValue() const { return At(levelValues, LevelCount() - 1); }
  int MaxPower() const { return At(levelPower, static_cast<int>(levelPower.size()) - 1); }

  float CurrentFloatValue() const { return RoundToCentesimal(static_cast<float>(CurrentValue()) / Factor()); }
  float NextFloatValue() const { return RoundToCentesimal(static_cast<float>(NextValue()) / Factor()); }
  float MaxFloatValue() const { return RoundToCentesimal(static_cast<float>(MaxValue()) / Factor()); }

  // VIP price of finishing the next upgrade at once: half a VIP per minute of its full time.
  int NextSkipCost() const;
  float Progress() const;
  float NextProgress() const;
  int UpgradeSecondsLeft() const { return LocalClock::SecondsUntil(upgradeEndTime); }
  virtual float Factor() const { return 1.0f; }

  int GetValueForLevel(int level) const { return At(levelValues, level); }
  int GetPowerForLevel(int level) const { return At(levelPower, level); }
  float GetFloatValueForLevel(int level) const {
    return static_cast<float>(GetValueForLevel(level)) / Factor();
  }
  float ParamToCurrentFactor(float param) const { return param / static_cast<float>(CurrentValue()); }

  // Starts the timer toward the next level; the caller has checked, charged and saves.
  void StartUpgrade();
  // Ends the timer and raises the level by one (never past the top level).
  void FinishUpgrade();
  bool IsUpgrading() const { return isUpgrading; }
  bool IsUpgradeFinishPending() const { return isUpgrading && UpgradeSecondsLeft() <= 0; }

  std::string& AppendTo(std::string& builder) const override;

  // What a stat text holds.
  struct SavedState {
    int level = 0;
    bool upgrading = false;
    Ticks endTime = 0;
  };
  // Reads a stat text without applying it; false with the reason when it is malformed. A level
  // outside the table is clamped into it, and an upgrade stored at the top level is dropped,
  // each with a warning naming `owner`.
  bool ParseSaved(std::string_view saveString, SavedState& state, std::string& error,
                  std::string_view owner = "") const;
  void ApplySaved(const SavedState& state);
  // ParseSaved, then ApplySaved when it read; a malformed text changes nothing.
  bool Load(std::string_view saveString, std::string& error, std::string_view owner = "");

  virtual std::string ParamToCurrentString(int param, std::string_view suffix) const;
  virtual std::string ParamToNextString(int param, std::string_view suffix) const;
  virtual std::string CurrentToMaxString(std::string_view suffix) const;
  virtual std::string ValueString(std::string_view suffix) const;
  virtual std::string NextValueString(std::string_view suffix) const;
  virtual std::string MaxValueString(std::string_view suffix) const;

  // × 100, to the nearest whole number with halves to even, ÷ 100, in single precision.
  static float RoundToCentesimal(float value);
  // Up to seven significant digits without trailing zeros: 12.5, 3, 0.45.
  static std::string FloatText(float value);

 protected:
  // An entry of a table, the index held inside it; 0 for an empty table.
  static int At(const std::vector<int>& table, int index);

 private:
  bool isUpgrading = false;
  Ticks upgradeEndTime = 0;
};

// Whole units: hit points, nitro tanks.
class IntDataProperty : public DataProperty {};

// Values in hundredths, shown and used divided by 100.
class FloatDataProperty : public DataProperty {
 public:
  float Factor() const override { return 100.0f; }
  std::string ParamToCurrentString(int param, std::string_view suffix) const override;
  std::string CurrentToMaxString(std::string_view suffix) const override;
  std::string ValueString(std::string_view suffix) const override;
  std::string NextValueString(std::string_view suffix) const override;
  std::string MaxValueString(std::string_view suffix) const override;
};

void from_json(const nlohmann::json& json, DataProperty& property);
