#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "data/car_model.h"
#include "data/car_stats.h"
#include "data/goal.h"
#include "data/local_clock.h"
#include "data/price.h"
#include "data/race_types.h"
#include "data/reward.h"

class GameModeData;

struct MapAICarData {
  CarModel model = CarModel::Test;
  CarUpgradeLevels upgradeLevels;
};

// The computer opponents of a map and what the menu recommends for it.
struct MapAIData {
  float skill = 1.0f;
  float skillModifier = 0.0f;
  float nitroFactor = 1.0f;
  // Car level of the catalogue's level list that the menu proposes.
  int recommendedLevel = 0;
  int recommendedUpgradeCount = 0;
  // Minimum car power to enter without the warning window.
  int recommendedPower = 0;
  // Opponent i, counted from 1, drives entry i - 1.
  std::vector<MapAICarData> aiCars;
};

struct MapBonusData {
  int amount = 0;
};

struct MapBonusDataSet {
  std::string bonusSetTemplateName;
  MapBonusData goldBonus;
  MapBonusData expBonus;
  MapBonusData nitroBonus;
  MapBonusData repairBonus;
};

// One race of the campaign: its goal, unlock rule, cool-down, prices and race set-up. Its
// progress is one entry of its game mode's record: "unlocked.cooldownEndTicks.stepDigits".
class MapData {
 public:
  static constexpr char separator = '.';
  static constexpr int saveVersion = 1;

  MapData() = default;
  MapData(const MapData&) = delete;
  MapData& operator=(const MapData&) = delete;
  virtual ~MapData() = default;

  std::string id;
  std::string displayName;
  int picID = 0;
  RaceType raceType = RaceType::Classic;
  Goal goal;
  bool unlockable = false;
  bool isUnlocked = false;
  int levelToUnlock = 0;
  // Trophy value needed on the previous map for a free unlock.
  int prevTrophysToUnlock = 0;
  Price costToUnlock;
  float cooldownInMinutes = 0;
  Price costToSkipDelay;
  Price costToPlay;
  MapBonusDataSet bonusSet;
  int laps = 1;
  bool isReverse = false;
  TrackType track = TrackType::Track1;
  std::string startSetTemplateName;
  std::string checkpointsTemplateName;
  float checkpointTimeout = 0;
  int pathVariant = 0;
  std::string movingObjectSetTemplateName;
  MapAIData mapAIData;
  bool showTutorial = false;

  void Init(GameModeData* parent);
  GameModeData* Parent() const { return parent; }

  int CooldownSeconds() const { return LocalClock::SecondsUntil(delayEndTime); }
  // Moves the cool-down's end to now + seconds; does not touch HasCooldown, saves nothing.
  void SetCooldownSeconds(int seconds);
  bool HasCooldown() const { return hasCooldown; }
  int CompletionPercent() const { return goal.completionPercent; }
  void Refresh();
  void StartCooldown();
  void ClearCooldown();
  void Unlock();
  bool CanAutoUnlock() const;
  // Saves the owning mode's record.
  void Save();

  Reward GetGoalReward(int achievedValue);
  void CompleteGoal(int achievedValue);
  int GetCollectableGold() const { return bonusSet.goldBonus.amount; }
  int GetCollectableExp() const { return bonusSet.expBonus.amount; }
  int GetCollectableHitPoints() const { return bonusSet.repairBonus.amount; }
  bool HasMovingObjects() const { return !movingObjectSetTemplateName.empty(); }
  bool HasBonuses() const { return !bonusSet.bonusSetTemplateName.empty(); }
  bool HasStartSet() const { return !startSetTemplateName.empty(); }
  bool IsGoldTrophyAcquired() const { return goal.GetTrophy() == GoalTrophy::Gold; }
  int GetAcquiredTrophyValue() const { return static_cast<int>(goal.GetTrophy()); }
  int GetIndex() const;

  std::string& AppendSaveTo(std::string& builder) const;
  // Reads this map's entry as a whole; a malformed entry changes nothing and gives the reason.
  bool Load(std::string_view dataString, int loadVersion, std::string& error);

 private:
  GameModeData* parent = nullptr;
  bool hasCooldown = false;
  Ticks delayEndTime = 0;
};

void from_json(const nlohmann::json& json, MapAICarData& data);
void from_json(const nlohmann::json& json, MapAIData& data);
void from_json(const nlohmann::json& json, MapBonusData& data);
void from_json(const nlohmann::json& json, MapBonusDataSet& data);
void from_json(const nlohmann::json& json, MapData& map);
