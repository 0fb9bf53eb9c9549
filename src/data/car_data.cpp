/*
 * Holds one car's progress: ownership, upgrades, damage, repair and colour. The design JSON
 * supplies the starting values, and Load then puts the player's saved record over them. Methods
 * that change progress mostly end in Save, which writes the whole car as one text record, so Load
 * must read the fields in the order GetSaveString writes them. Repairs and upgrades run against
 * the clock and are completed by polling, through Refresh and CheckUpgrades. The achievement book,
 * if there is one, is told when a car is bought or an upgrade finishes.
 */
#include "data/car_data.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "data/achievement_manager.h"
#include "data/design_json.h"
#include "data/save_record.h"
#include "platform/base/log.h"
#include "platform/store/key_value_store.h"

// Reuses the const overload's switch. Casting const away is allowed because this overload is only
// called on a car that isn't const.
DataProperty& CarData::GetStatData(CarStatType type) {
  return const_cast<DataProperty&>(static_cast<const CarData*>(this)->GetStatData(type));
}

const DataProperty& CarData::GetStatData(CarStatType type) const {
  switch (type) {
    case CarStatType::Acceleration: return dtData.accelTime;
    case CarStatType::MaxSpeed: return dtData.maxSpeed;
    case CarStatType::NitroSpeed: return nitroData.maxSpeed;
    case CarStatType::NitroAmount: return nitroData.tanks;
    // Leaves the switch for the return below, which also serves a value outside the enum, so a
    // reference is returned in any case.
    case CarStatType::HitPoints: break;
  }
  return hitPoints;
}

void CarData::SetRepairDelayEnd(int seconds) {
  repairDelayEndTime = LocalClock::AddSeconds(LocalClock::Now(), seconds);
}

int CarData::LongestUpgradeDelay() const {
  return std::max({hitPoints.UpgradeSecondsLeft(), dtData.LongestUpgradeDelay(),
                   nitroData.LongestUpgradeDelay()});
}

// Zero means that nothing is running, so it must not take part in the minimum: an upgrade with 300
// seconds left and no repair gives 300, not 0.
int CarData::GetShorterDelay() const {
  const int upgrade = LongestUpgradeDelay();
  const int repair = RepairDelay();
  if (upgrade > 0 && repair > 0) return std::min(upgrade, repair);
  if (upgrade > 0) return upgrade;
  if (repair > 0) return repair;
  return 0;
}

// A car driven down to zero goes into repair by itself, with the full repair time since all its
// hit points are missing. If a repair is already running, its end time is left alone. Both
// branches save, the first one inside SetRepairDelay.
void CarData::SetRemainingPlayerHitpoints(int hp) {
  currentHitPointsForPlayer = std::clamp(hp, 0, std::max(hitPoints.CurrentValue(), 0));
  if (currentHitPointsForPlayer == 0 && !repairDelayActive) {
    SetRepairDelay(GetRepairTime());
  } else {
    Save();
  }
}

bool CarData::HasAnythingToRepair() const {
  return currentHitPointsForPlayer < hitPoints.CurrentValue();
}

bool CarData::CanRepair() const { return isOwned && HasAnythingToRepair() && !repairDelayActive; }

int CarData::GetMissingHP() const { return hitPoints.CurrentValue() - currentHitPointsForPlayer; }

// The missing share of the hit points, from 0 for an intact car to 1 for a wreck: 150 left of 200
// gives 0.25. Repair price, time and skip price all scale with it. A car without hit points counts
// as intact, which also avoids dividing by zero.
float CarData::GetHPFactor() const {
  const int maximum = hitPoints.CurrentValue();
  if (maximum <= 0) return 0.0f;
  const float share =
      1.0f - static_cast<float>(currentHitPointsForPlayer) / static_cast<float>(maximum);
  // Hit points above the maximum (a shortened table) must not make a price negative.
  return std::clamp(share, 0.0f, 1.0f);
}

// A quarter of the hit points missing costs floor(0.25 * 1500) = 375 gold. Rounding down can make
// a tiny scratch on a car with very many hit points free.
Price CarData::GetRepairPrice() const {
  return Price::WithGold(static_cast<int>(std::floor(GetHPFactor() * 1500.0f)));
}

int CarData::GetRepairTime() const {
  // The product is taken in 64 bits because a large number of minutes times 60 could overflow an
  // int. With 20 minutes and a quarter missing, the repair takes 0.25 * 1200 = 300 seconds.
  const float seconds = static_cast<float>(static_cast<int64_t>(repairMinutes) * 60);
  return static_cast<int>(std::floor(GetHPFactor() * seconds));
}

// Rounds up, so that skipping costs at least one VIP whenever something is missing and
// repairSkipVIPs is positive: 3 * 0.25 = 0.75 becomes 1.
Price CarData::GetRepairSkipPrice() const {
  return Price::WithVip(
      static_cast<int>(std::ceil(static_cast<float>(repairSkipVIPs) * GetHPFactor())));
}

void CarData::StartRepair() { SetRepairDelay(GetRepairTime()); }

// What gets stored is the moment the repair ends, not the seconds left, so it goes on while the
// game is closed. Calling this during a repair replaces the end time.
void CarData::SetRepairDelay(int seconds) {
  engine::Log::Info(engine::Str("[CarData] Setting repair delay: ", seconds));
  repairDelayActive = true;
  SetRepairDelayEnd(seconds);
  Save();
}

void CarData::FinishRepair() {
  engine::Log::Info("[CarData] Removing delay");
  // Only a repair in progress fills the hit points; without one, this just resets the end time and
  // saves.
  if (repairDelayActive) currentHitPointsForPlayer = hitPoints.CurrentValue();
  repairDelayActive = false;
  repairDelayEndTime = LocalClock::Now();
  Save();
}

// Saves only if it also ends a repair; otherwise the caller has to save, as CheckUpgrades does.
void CarData::SetPlayerHPToMax() {
  currentHitPointsForPlayer = hitPoints.CurrentValue();
  if (repairDelayActive) FinishRepair();
}

// Nothing fires when a repair runs out, so the car stays in repair until this is called.
void CarData::Refresh(bool shouldCheckUpgrades) {
  if (repairDelayActive && RepairDelay() == 0) FinishRepair();
  if (shouldCheckUpgrades) CheckUpgrades();
}

// Completes at most one group per call, hit points before drivetrain before nitro; a group further
// down the chain waits for a later call. The return value tells whether anything finished.
bool CarData::CheckUpgrades() {
  bool finished = false;
  if (hitPoints.IsUpgradeFinishPending()) {
    hitPoints.FinishUpgrade();
    // The finished upgrade raises the maximum, so the car is filled up to the new value. This also
    // ends a running repair.
    SetPlayerHPToMax();
    finished = true;
  } else if (dtData.CheckUpgrades()) {
    finished = true;
  } else if (nitroData.CheckUpgrades()) {
    finished = true;
  }
  if (finished) {
    if (achievements) achievements->CheckForUpgrades();
    Save();
  }
  return finished;
}

int CarData::GetCurrentPower() const {
  return basePower + hitPoints.CurrentPower() + dtData.accelTime.CurrentPower() +
         dtData.maxSpeed.CurrentPower() + nitroData.tanks.CurrentPower() +
         nitroData.maxSpeed.CurrentPower();
}

int CarData::GetMaxPower() const {
  return basePower + hitPoints.MaxPower() + dtData.accelTime.MaxPower() +
         dtData.maxSpeed.MaxPower() + nitroData.tanks.MaxPower() + nitroData.maxSpeed.MaxPower();
}

void CarData::Unlock() {
  engine::Log::Info("[CarData] Unlocking: " + EnumName(model));
  isUnlocked = true;
  // A car without a price is owned as soon as it is unlocked. Buy does the saving in that case.
  if (buyCost.HasNoPrices()) {
    Buy();
  } else {
    Save();
  }
}

// Takes no payment; the caller has to charge buyCost. The car is marked as owned before the
// achievement check, which counts owned cars.
void CarData::Buy() {
  engine::Log::Info("[CarData] Buying: " + EnumName(model));
  isOwned = true;
  isNew = true;
  Save();
  if (achievements) achievements->CheckForCars();
}

// An unlockLevel of -1 keeps the car out of level unlocks. Without that test, every player level
// from zero up would pass the comparison.
bool CarData::CanAutoUnlock(int playerLevel) const {
  return unlockLevel != -1 && playerLevel >= unlockLevel;
}

void CarData::SetNotNew() {
  isNew = false;
  Save();
}

// Hit point upgrades don't count here, nor in GetRelevantUpgradeCount, so a car can be fully
// upgraded with its hit points still at a low level.
bool CarData::IsFullyUpgraded() const {
  return isOwned && dtData.IsFullyUpgraded() && nitroData.IsFullyUpgraded();
}

void CarData::ForceCheckAchievs() {
  engine::Log::Info("[Car] Checking achievs");
  if (achievements) achievements->CheckForUpgrades();
}

int CarData::GetUpgradeCount() const { return hitPoints.currLevel + GetRelevantUpgradeCount(); }

int CarData::GetRelevantUpgradeCount() const {
  return dtData.GetUpgradeCount() + nitroData.GetUpgradeCount();
}

// The index is shared with menuColors, whose length may differ, so each lookup checks its own list
// and falls back to white.
engine::Color CarData::CurrentPlayerColor() const {
  if (playerColorIndex < 0 || static_cast<size_t>(playerColorIndex) >= colors.size()) {
    return engine::Color::White();
  }
  return colors[static_cast<size_t>(playerColorIndex)];
}

engine::Color CarData::CurrentPlayerMenuColor() const {
  if (playerColorIndex < 0 || static_cast<size_t>(playerColorIndex) >= menuColors.size()) {
    return engine::Color::White();
  }
  return menuColors[static_cast<size_t>(playerColorIndex)];
}

void CarData::CycleColorForward() {
  playerColorIndex += 1;
  // Going past the last colour wraps to the first, and an empty list also ends up at 0. With three
  // colours the index runs 0, 1, 2, 0.
  if (static_cast<size_t>(playerColorIndex) >= colors.size()) playerColorIndex = 0;
  if (isOwned) Save();
}

// The result points back to this car, so the car has to outlive it. The other values are those of
// the moment and don't follow later upgrades.
CarParams CarData::GetCurrentParams() {
  CarParams params;
  params.templateName = templatePath;
  params.displayName = displayName;
  params.data = this;
  params.power = GetCurrentPower();
  params.currentHitPoints = currentHitPointsForPlayer;
  params.hitPoints = hitPoints.CurrentValue();
  params.dtParams = dtData.GetCurrentParams();
  params.nitroParams = nitroData.GetCurrentParams();
  params.upgradeCount = GetUpgradeCount();
  params.color = CurrentPlayerColor();
  return params;
}

// Builds a car at the given levels with full hit points, leaving the player's own progress out of
// it. Only the upgrade count and the colour are drawn at random, so the count doesn't have to
// match the levels.
CarParams CarData::GetRandomParams(const CarUpgradeLevels& levels, engine::Random& random) {
  CarParams params;
  params.templateName = templatePath;
  params.displayName = displayName;
  params.data = this;
  params.hitPoints = hitPoints.GetValueForLevel(levels.hp);
  params.currentHitPoints = params.hitPoints;
  params.dtParams = dtData.GetParams(levels);
  params.nitroParams = nitroData.GetParams(levels);
  params.power = basePower + hitPoints.GetPowerForLevel(levels.hp) +
                 dtData.maxSpeed.GetPowerForLevel(levels.speed) +
                 dtData.accelTime.GetPowerForLevel(levels.accel) +
                 nitroData.maxSpeed.GetPowerForLevel(levels.nitroPower) +
                 nitroData.tanks.GetPowerForLevel(levels.nitroTanks);
  params.upgradeCount = random.Range(0, 24);
  params.color = colors.empty()
                     ? engine::Color::White()
                     : colors[static_cast<size_t>(random.Range(0, static_cast<int>(colors.size())))];
  return params;
}

// With savePrefs false, the record is only set in the store and flushing it is left to the caller,
// which suits saving several cars in a row.
void CarData::Save(bool savePrefs) {
  const std::string record = GetSaveString();
  engine::KeyValueStore& store = engine::Store::Get();
  if (savePrefs) {
    SaveRecord::Write(saveKey, record);
  } else {
    store.SetString(saveKey, record);
  }
  engine::Log::Info("[CarData/Save] " + saveKey + " - " + record);
}

// Writes ten fields: version, owned, unlocked, repair end, hit point upgrades, current hit points,
// drivetrain, nitro, colour index and new flag. Add a field only at the end, since Load goes by
// position.
std::string CarData::GetSaveString() const {
  std::string record = std::to_string(saveVersion);
  record += saveSeparator;
  record += SaveRecord::FlagDigit(isOwned);
  record += saveSeparator;
  record += SaveRecord::FlagDigit(isUnlocked);
  record += saveSeparator;
  record += SaveRecord::EndTimeText(repairDelayActive, repairDelayEndTime);
  record += saveSeparator;
  hitPoints.AppendTo(record);
  record += saveSeparator;
  record += std::to_string(currentHitPointsForPlayer);
  record += saveSeparator;
  dtData.AppendTo(record);
  record += saveSeparator;
  nitroData.AppendTo(record);
  record += saveSeparator;
  record += std::to_string(playerColorIndex);
  record += saveSeparator;
  record += SaveRecord::FlagDigit(isNew);
  return record;
}

std::string CarData::Tag() const { return "[CarData/" + EnumName(model) + "/Load] "; }

void CarData::Load() {
  const std::string record = engine::Store::Get().GetString(saveKey);
  // A car that was never saved keeps the values from the design JSON.
  if (record.empty()) {
    engine::Log::Info(Tag() + "No data to load");
    return;
  }
  Load(record);
}

bool CarData::Load(const std::string& loadedString) {
  engine::Log::Info(Tag() + loadedString);
  const auto fields = SaveRecord::Split(loadedString, saveSeparator);
  std::string error;
  const std::string owner = EnumName(model);
  // Fields are taken one by one, so a fault keeps what was read before it.
  auto missing = [&]() {
    error = engine::Str("the record has ", fields.size(), " fields, not 10");
    return false;
  };
  auto read = [&]() -> bool {
    int version = 0;
    // The version isn't checked against saveVersion; it is passed on to the drivetrain and nitro
    // loaders.
    if (!SaveRecord::ParseInt(fields[0], version, error)) return false;
    if (fields.size() < 3) return missing();
    if (!SaveRecord::ParseFlag(fields[1], isOwned, error)) return false;
    if (!SaveRecord::ParseFlag(fields[2], isUnlocked, error)) return false;
    if (fields.size() < 4) return missing();
    // A plain "0" stands for no repair; any other text has to parse as the end time of one that is
    // running.
    if (fields[3] == "0") {
      repairDelayActive = false;
      repairDelayEndTime = LocalClock::Now();
    } else {
      Ticks end = 0;
      if (!SaveRecord::ParseTicks(fields[3], end, error)) return false;
      repairDelayActive = true;
      repairDelayEndTime = end;
    }
    if (fields.size() < 5) return missing();
    if (!hitPoints.Load(fields[4], error, owner + " hit points")) return false;
    if (fields.size() < 6) return missing();
    int current = 0;
    if (!SaveRecord::ParseInt(fields[5], current, error)) return false;
    // The hit point upgrades were read just before, but the limit is the table's highest value,
    // not the current level's. The result can therefore exceed CurrentValue, which GetHPFactor
    // allows for.
    currentHitPointsForPlayer = std::clamp(current, 0, std::max(hitPoints.MaxValue(), 0));
    if (fields.size() < 7) return missing();
    if (!dtData.Load(fields[6], version, error, owner + " drivetrain")) return false;
    if (fields.size() < 8) return missing();
    if (!nitroData.Load(fields[7], version, error, owner + " nitro")) return false;
    if (fields.size() < 9) return missing();
    int colorIndex = 0;
    if (!SaveRecord::ParseInt(fields[8], colorIndex, error)) return false;
    // The palette may have become shorter since the save. With four colours a stored 7 becomes 3,
    // and an empty palette gives 0.
    playerColorIndex = std::clamp(colorIndex, 0, std::max(static_cast<int>(colors.size()) - 1, 0));
    // A nine-field record carries no new-car flag; the authored one stays.
    if (fields.size() >= 10) return SaveRecord::ParseFlag(fields[9], isNew, error);
    return true;
  };
  if (!read()) {
    engine::Log::Warning(Tag() + "Error loading: " + error);
    // The car is now partly loaded, and its next Save will overwrite the record, so the text is
    // kept aside first.
    SaveRecord::KeepBadCopy(saveKey, loadedString);
    return false;
  }
  // A repair that ran out while the game was closed ends here, which saves the car again. Finished
  // upgrades are left for a later CheckUpgrades.
  Refresh(false);
  return true;
}

// Ownership, unlocking, hit points and colour are only starting values here; Load replaces them
// when a record exists, so it has to run after this. saveKey names that record, and changing it
// would cut players off from their saved car.
void from_json(const nlohmann::json& json, CarData& car) {
  constexpr const char* r = "CarData";
  design::Read(json, r, "model", car.model);
  design::Read(json, r, "displayName", car.displayName);
  design::Read(json, r, "templatePath", car.templatePath);
  design::Read(json, r, "picPath", car.picPath);
  design::Read(json, r, "saveKey", car.saveKey);
  design::Read(json, r, "isOwned", car.isOwned);
  design::Read(json, r, "isNew", car.isNew);
  design::Read(json, r, "buyCost", car.buyCost);
  design::Read(json, r, "isUnlocked", car.isUnlocked);
  design::Read(json, r, "unlockLevel", car.unlockLevel);
  design::Read(json, r, "unlockCost", car.unlockCost);
  design::Read(json, r, "repairMinutes", car.repairMinutes);
  design::Read(json, r, "repairSkipVIPs", car.repairSkipVIPs);
  design::Read(json, r, "basePower", car.basePower);
  design::Read(json, r, "hitPoints", car.hitPoints);
  design::Read(json, r, "currentHitPointsForPlayer", car.currentHitPointsForPlayer);
  design::Read(json, r, "dtData", car.dtData);
  design::Read(json, r, "nitroData", car.nitroData);
  design::Read(json, r, "colors", car.colors);
  design::Read(json, r, "menuColors", car.menuColors);
  design::Read(json, r, "playerColorIndex", car.playerColorIndex);
}
