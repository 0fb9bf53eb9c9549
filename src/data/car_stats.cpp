/*
 * Turns stat levels into the drivetrain and nitro settings a race uses, and stores, loads and
 * finishes upgrades for stats in pairs. The pair code reaches its stats only through First() and
 * Second(), which the drivetrain answers with top speed and acceleration time and the nitro group
 * with speed and tanks. Stats outside the pair are therefore neither saved nor counted as upgrades
 * here.
 */
#include "data/car_stats.h"

#include <algorithm>

#include "data/design_json.h"
#include "data/save_record.h"

namespace {

float TopSpeed(float value) { return value * 0.2f * 0.5f * 1.05f; }
float NitroSpeed(float value) { return value * 0.2f * 0.5f * 1.1f; }
// A shorter time means more power: 5 gives 4 and 4 gives 5. The time must not be zero.
float AccelPower(float accelTime) { return 20.0f / accelTime; }

}  // namespace

bool StatPair::Load(std::string_view dataString, int, std::string& error, std::string_view owner) {
  const auto parts = SaveRecord::Split(dataString, saveSeparator);
  // Parts after the second are ignored; fewer than two means the separator is missing.
  if (parts.size() < 2) {
    error = engine::Str("stat group \"", dataString, "\" has no '.'");
    return false;
  }
  // Both stats must read before either changes.
  DataProperty::SavedState first;
  DataProperty::SavedState second;
  if (!First().ParseSaved(parts[0], first, error, owner)) return false;
  if (!Second().ParseSaved(parts[1], second, error, owner)) return false;
  First().ApplySaved(first);
  Second().ApplySaved(second);
  return true;
}

// Writes the stats in the order Load reads them back, so the two must change together.
std::string& StatPair::AppendTo(std::string& builder) const {
  First().AppendTo(builder);
  builder += saveSeparator;
  return Second().AppendTo(builder);
}

bool StatPair::CheckUpgrades() {
  bool finished = false;
  // Both stats are visited even when the first one finishes, so two due upgrades complete in one
  // call.
  for (DataProperty* stat : {&First(), &Second()}) {
    if (stat->IsUpgradeFinishPending()) {
      stat->FinishUpgrade();
      finished = true;
    }
  }
  return finished;
}

int StatPair::LongestUpgradeDelay() const {
  // The pair is done when its slower upgrade is: 30 and 90 seconds left give 90.
  return std::max(First().UpgradeSecondsLeft(), Second().UpgradeSecondsLeft());
}

bool StatPair::IsFullyUpgraded() const { return !First().HasNextLevel() && !Second().HasNextLevel(); }

int StatPair::GetUpgradeCount() const { return First().currLevel + Second().currLevel; }

// Each stat's first level is no upgrade, so one is taken off per stat: 5 and 4 levels allow 4 + 3
// = 7.
int StatPair::GetMaxUpgradeCount() const { return First().LevelCount() + Second().LevelCount() - 2; }

DrivetrainParams DrivetrainData::GetCurrentParams() const {
  DrivetrainParams params;
  params.maxSpeed = TopSpeed(maxSpeed.CurrentFloatValue());
  params.accelPower = AccelPower(accelTime.CurrentFloatValue());
  params.revPower = revPower.CurrentFloatValue();
  params.brakePower = brakePower.CurrentFloatValue();
  params.steeringAngle = steeringAngle.CurrentFloatValue();
  params.type = type;
  return params;
}

DrivetrainParams DrivetrainData::GetParams(const CarUpgradeLevels& upgradeLevels) const {
  // Starting from the current values fills in the stats that have no opponent level; the player's
  // own speed and acceleration are then overwritten.
  DrivetrainParams params = GetCurrentParams();
  params.maxSpeed = TopSpeed(maxSpeed.GetFloatValueForLevel(upgradeLevels.speed));
  params.accelPower = AccelPower(accelTime.GetFloatValueForLevel(upgradeLevels.accel));
  return params;
}

NitroParams NitroData::GetCurrentParams() const {
  NitroParams params;
  params.maxSpeed = NitroSpeed(maxSpeed.CurrentFloatValue());
  params.tanks = tanks.CurrentValue();
  params.timePerTank = timePerTank.CurrentFloatValue();
  return params;
}

NitroParams NitroData::GetParams(const CarUpgradeLevels& upgradeLevels) const {
  // Only the time per tank survives from the current values; speed and tanks are replaced below.
  NitroParams params = GetCurrentParams();
  params.maxSpeed = NitroSpeed(maxSpeed.GetFloatValueForLevel(upgradeLevels.nitroPower));
  params.tanks = tanks.GetValueForLevel(upgradeLevels.nitroTanks);
  return params;
}

void from_json(const nlohmann::json& json, CarUpgradeLevels& levels) {
  design::Read(json, "CarUpgradeLevels", "hp", levels.hp);
  design::Read(json, "CarUpgradeLevels", "speed", levels.speed);
  design::Read(json, "CarUpgradeLevels", "accel", levels.accel);
  design::Read(json, "CarUpgradeLevels", "nitroPower", levels.nitroPower);
  design::Read(json, "CarUpgradeLevels", "nitroTanks", levels.nitroTanks);
}

void from_json(const nlohmann::json& json, DrivetrainData& data) {
  design::Read(json, "DrivetrainData", "maxSpeed", data.maxSpeed);
  design::Read(json, "DrivetrainData", "accelTime", data.accelTime);
  design::Read(json, "DrivetrainData", "revPower", data.revPower);
  design::Read(json, "DrivetrainData", "brakePower", data.brakePower);
  design::Read(json, "DrivetrainData", "steeringAngle", data.steeringAngle);
  design::Read(json, "DrivetrainData", "type", data.type);
}

void from_json(const nlohmann::json& json, NitroData& data) {
  design::Read(json, "NitroData", "maxSpeed", data.maxSpeed);
  design::Read(json, "NitroData", "tanks", data.tanks);
  design::Read(json, "NitroData", "timePerTank", data.timePerTank);
}
