#pragma once
#include <string>

#include "data/enum_names.h"
#include "platform/math/vector_math.h"

class CarData;

enum class DrivetrainType { RWD = 0, AWD = 1, FWD = 2 };

inline constexpr EnumEntry<DrivetrainType> kDrivetrainTypeNames[] = {
    {DrivetrainType::RWD, "RWD"}, {DrivetrainType::AWD, "AWD"}, {DrivetrainType::FWD, "FWD"}};
inline std::span<const EnumEntry<DrivetrainType>> EnumEntries(DrivetrainType) {
  return kDrivetrainTypeNames;
}

// The drivetrain set-up the vehicle model loads.
struct DrivetrainParams {
  float maxSpeed = 0;
  float accelPower = 0;
  float revPower = 0;
  float brakePower = 0;
  float steeringAngle = 0;
  DrivetrainType type = DrivetrainType::RWD;
};

// The nitro set-up the nitro tank loads.
struct NitroParams {
  float maxSpeed = 0;
  int tanks = 0;
  float timePerTank = 0;
};

// One racer's car for one race, copied by value from the catalogue into the race.
struct CarParams {
  std::string templateName;
  std::string displayName;
  // The catalogue car it was built from.
  CarData* data = nullptr;
  int power = 0;
  int currentHitPoints = 0;
  int hitPoints = 0;
  DrivetrainParams dtParams;
  NitroParams nitroParams;
  int upgradeCount = 0;
  engine::Color color = engine::Color::White();
};
