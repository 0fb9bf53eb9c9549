#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "core/extensions/save_text.h"
#include "data/car_params.h"
#include "data/data_property.h"
#include "data/enum_names.h"

// The five upgradeable stats of a car.
enum class CarStatType { HitPoints = 0, Acceleration = 1, MaxSpeed = 2, NitroSpeed = 3, NitroAmount = 4 };

inline constexpr EnumEntry<CarStatType> kCarStatTypeNames[] = {
    {CarStatType::HitPoints, "HitPoints"},   {CarStatType::Acceleration, "Acceleration"},
    {CarStatType::MaxSpeed, "MaxSpeed"},     {CarStatType::NitroSpeed, "NitroSpeed"},
    {CarStatType::NitroAmount, "NitroAmount"}};
inline std::span<const EnumEntry<CarStatType>> EnumEntries(CarStatType) { return kCarStatTypeNames; }

// Stat levels of one computer opponent.
struct CarUpgradeLevels {
  int hp = 0;
  int speed = 0;
  int accel = 0;
  int nitroPower = 0;
  int nitroTanks = 0;

  int Count() const { return hp + speed + accel + nitroPower + nitroTanks; }
};

void from_json(const nlohmann::json& json, CarUpgradeLevels& levels);

// A group of two stored stats, saved as "first.second".
class StatPair : public IAppendable {
 public:
  static constexpr char saveSeparator = '.';

  // Reads "first.second"; false with the reason when malformed, and then nothing changes.
  bool Load(std::string_view dataString, int dataVersion, std::string& error,
            std::string_view owner = "");
  std::string& AppendTo(std::string& builder) const override;

  // Finishes every stat of the pair whose upgrade time is up; true when any was.
  bool CheckUpgrades();
  int LongestUpgradeDelay() const;
  bool IsFullyUpgraded() const;
  int GetUpgradeCount() const;
  int GetMaxUpgradeCount() const;

 protected:
  virtual DataProperty& First() = 0;
  virtual DataProperty& Second() = 0;
  const DataProperty& First() const { return const_cast<StatPair*>(this)->First(); }
  const DataProperty& Second() const { return const_cast<StatPair*>(this)->Second(); }
};

// Top speed and acceleration time (stored), reverse, brake and steering (authored only).
class DrivetrainData : public StatPair {
 public:
  FloatDataProperty maxSpeed;
  FloatDataProperty accelTime;
  FloatDataProperty revPower;
  FloatDataProperty brakePower;
  FloatDataProperty steeringAngle;
  DrivetrainType type = DrivetrainType::RWD;

  DrivetrainParams GetCurrentParams() const;
  // Top speed and acceleration at the opponent's levels, the fixed stats as they are.
  DrivetrainParams GetParams(const CarUpgradeLevels& upgradeLevels) const;

 protected:
  DataProperty& First() override { return maxSpeed; }
  DataProperty& Second() override { return accelTime; }
};

// Nitro speed and tank count (stored), seconds per tank (authored only).
class NitroData : public StatPair {
 public:
  FloatDataProperty maxSpeed;
  IntDataProperty tanks;
  FloatDataProperty timePerTank;

  NitroParams GetCurrentParams() const;
  NitroParams GetParams(const CarUpgradeLevels& upgradeLevels) const;

 protected:
  DataProperty& First() override { return maxSpeed; }
  DataProperty& Second() override { return tanks; }
};

void from_json(const nlohmann::json& json, DrivetrainData& data);
void from_json(const nlohmann::json& json, NitroData& data);
