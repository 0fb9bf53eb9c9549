#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "data/car_model.h"
#include "data/car_params.h"
#include "data/car_stats.h"
#include "data/data_property.h"
#include "data/local_clock.h"
#include "data/price.h"
#include "platform/base/random.h"
#include "platform/math/vector_math.h"

class AchievementManager;

// One car: its authored design values and the player's progress with it, saved under its own
// key as ten fields joined by ";".
class CarData {
 public:
  static constexpr char saveSeparator = ';';
  static constexpr int saveVersion = 1;

  CarModel model = CarModel::Test;
  std::string displayName;
  std::string templatePath;
  std::string picPath;
  std::string saveKey;
  bool isOwned = false;
  bool isNew = false;
  Price buyCost;
  bool isUnlocked = false;
  // Player level (from 0) at which the car unlocks by itself; -1 never.
  int unlockLevel = -1;
  Price unlockCost;
  int repairMinutes = 0;
  int repairSkipVIPs = 0;
  int basePower = 0;
  IntDataProperty hitPoints;
  int currentHitPointsForPlayer = 0;
  DrivetrainData dtData;
  NitroData nitroData;
  std::vector<engine::Color> colors;
  std::vector<engine::Color> menuColors;
  int playerColorIndex = 0;

  // Told when the car is bought and when its upgrades finish; set by the catalogue.
  AchievementManager* achievements = nullptr;

  DataProperty& GetStatData(CarStatType type);
  const DataProperty& GetStatData(CarStatType type) const;
  bool CanUpgradeStat(CarStatType type) const { return GetStatData(type).HasNextLevel(); }

  bool IsOwned() const { return isOwned; }
  bool IsUnlocked() const { return isUnlocked; }
  bool HasRepairDelay() const { return repairDelayActive; }

  int RepairDelay() const { return LocalClock::SecondsUntil(repairDelayEndTime); }
  // Moves the repair's end to now + seconds; changes no flag and saves nothing.
  void SetRepairDelayEnd(int seconds);
  int LongestUpgradeDelay() const;
  bool HasUpgradeDelay() const { return LongestUpgradeDelay() > 0; }
  int GetShorterDelay() const;

  int RemainingPlayerHitpoints() const { return currentHitPointsForPlayer; }
  // After a race: clamps, saves, and starts the free repair when the car was wrecked.
  void SetRemainingPlayerHitpoints(int hp);
  bool HasAnythingToRepair() const;
  bool CanRepair() const;
  int GetMissingHP() const;
  // The damaged share of the car, 0..1.
  float GetHPFactor() const;
  Price GetRepairPrice() const;
  int GetRepairTime() const;
  Price GetRepairSkipPrice() const;
  void StartRepair();
  void SetRepairDelay(int seconds);
  void FinishRepair();
  void SetPlayerHPToMax();

  void Refresh(bool shouldCheckUpgrades);
  // Finishes the due upgrades of one group (hit points, else drivetrain, else nitro).
  bool CheckUpgrades();
  int GetCurrentPower() const;
  int GetMaxPower() const;

  void Unlock();
  void Buy();
  bool CanAutoUnlock(int playerLevel) const;
  void SetNotNew();
  bool IsFullyUpgraded() const;
  void ForceCheckAchievs();
  int GetUpgradeCount() const;
  int GetRelevantUpgradeCount() const;

  engine::Color CurrentPlayerColor() const;
  engine::Color CurrentPlayerMenuColor() const;
  bool HasColors() const { return !colors.empty(); }
  void CycleColorForward();

  CarParams GetCurrentParams();
  // An opponent's set-up at the given stat levels with a random paint.
  CarParams GetRandomParams(const CarUpgradeLevels& upgradeLevels,
                            engine::Random& random = engine::Random::Shared());

  void Save(bool savePrefs = true);
  std::string GetSaveString() const;
  void Load();
  // Reads a car record; false when it was malformed (the fields before the fault keep their
  // loaded values).
  bool Load(const std::string& loadedString);

 private:
  std::string Tag() const;

  bool repairDelayActive = false;
  Ticks repairDelayEndTime = 0;
};

void from_json(const nlohmann::json& json, CarData& car);
