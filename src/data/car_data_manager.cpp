/*
 * Holds the car list and one index into it, the current choice. from_json fills the list, then
 * Init loads the cars and restores the index, so Init must come after the list is read. Stepping
 * moves the index in memory only; SetLastChosen and Save write it to the store. Lookups hand out
 * plain pointers, while the list keeps ownership of the cars.
 */
#include "data/car_data_manager.h"

#include <algorithm>

#include "data/design_json.h"
#include "data/notification_sink.h"
#include "platform/base/log.h"
#include "platform/store/key_value_store.h"

void CarDataManager::Init(AchievementManager* achievements) {
  if (initialized) return;
  initialized = true;
  for (auto& car : datas) car->achievements = achievements;
  LoadAll();
}

void CarDataManager::LoadAll() {
  for (auto& car : datas) car->Load();
  const int stored = engine::Store::Get().GetInt(prefsKey, 0);
  // The inner max keeps the upper bound at 0 for an empty list, since clamp needs its low bound
  // not above its high one. With 3 cars a stored 7 becomes 2, and then 0 if that car is not owned.
  chosenCarIndex = std::clamp(stored, 0, std::max(Count() - 1, 0));
  if (datas.empty() || !datas[static_cast<size_t>(chosenCarIndex)]->isOwned) chosenCarIndex = 0;
}

CarData* CarDataManager::operator[](int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return datas[static_cast<size_t>(index)].get();
}

CarData* CarDataManager::LastChosen() const { return (*this)[chosenCarIndex]; }

void CarDataManager::SetLastChosen(const CarData* car) {
  // An unknown or null car resolves to index 0, so the first car becomes the choice and is stored.
  chosenCarIndex = FindCarIndex(car);
  Save();
}

int CarDataManager::FindCarIndex(const CarData* car) const {
  for (int i = 0; i < Count(); ++i) {
    if (datas[static_cast<size_t>(i)].get() == car) return i;
  }
  engine::Log::Warning(engine::Str("[Cars] Couldnt find car: ",
                                   car ? car->displayName : std::string("null")));
  return 0;
}

void CarDataManager::Save() const {
  engine::KeyValueStore& store = engine::Store::Get();
  store.SetInt(prefsKey, chosenCarIndex);
  if (!store.Save()) engine::Log::Warning("[Cars] The store could not be written");
}

CarData* CarDataManager::Step(int direction) {
  if (datas.empty()) return nullptr;
  // Adding Count() keeps the dividend from going negative, as % keeps its sign: with 4 cars,
  // stepping back from 0 gives (0 - 1 + 4) % 4 = 3.
  chosenCarIndex = (chosenCarIndex + direction + Count()) % Count();
  return LastChosen();
}

CarData* CarDataManager::StepToOwned(int direction) {
  if (datas.empty()) return nullptr;
  // Count() steps make one full round, so the starting car is tested last and, with none owned,
  // the choice ends where it began.
  for (int i = 0; i < Count(); ++i) {
    CarData* car = Step(direction);
    if (car->isOwned) return car;
  }
  engine::Log::Warning("[Cars] No owned car to choose");
  return LastChosen();
}

CarData* CarDataManager::ChoosePrevious() { return Step(-1); }
CarData* CarDataManager::ChooseNext() { return Step(1); }
CarData* CarDataManager::ChoosePreviousOwned() { return StepToOwned(-1); }
CarData* CarDataManager::ChooseNextOwned() { return StepToOwned(1); }

void CarDataManager::UnlockCarsByLevel(int playerLevel) {
  for (auto& car : datas) {
    // Without the -1 test, -1 would pass the level comparison for every level from 0 up.
    if (!car->isUnlocked && car->unlockLevel != -1 && car->unlockLevel <= playerLevel) car->Unlock();
  }
}

CarData* CarDataManager::FindCarByModel(CarModel model) const {
  CarData* found = nullptr;
  for (const auto& car : datas) {
    if (car->model == model) found = car.get();
  }
  return found;
}

std::optional<CarModel> CarDataManager::GetCarModelByLevel(int level) const {
  // The test for below 1 comes first, so a negative level is never cast to a huge size_t.
  if (level < 1 || static_cast<size_t>(level) > carModelsByLevel.size()) {
    engine::Log::Warning(engine::Str("[Cars] No car for level ", level));
    return std::nullopt;
  }
  return carModelsByLevel[static_cast<size_t>(level - 1)];
}

CarData* CarDataManager::GetCar(int level) const {
  const auto model = GetCarModelByLevel(level);
  return model ? FindCarByModel(*model) : nullptr;
}

int CarDataManager::GetLevelByCarModel(CarModel model) const {
  const auto it = std::find(carModelsByLevel.begin(), carModelsByLevel.end(), model);
  // An unlisted model gets level 1, the same answer as the first entry; a model listed twice gets
  // its lower level.
  if (it == carModelsByLevel.end()) return 1;
  return static_cast<int>(it - carModelsByLevel.begin()) + 1;
}

int CarDataManager::GetOwnedCarCount() const {
  return static_cast<int>(
      std::count_if(datas.begin(), datas.end(), [](const auto& car) { return car->isOwned; }));
}

int CarDataManager::GetFullyUpgradedCarCount() const {
  const int count = static_cast<int>(std::count_if(
      datas.begin(), datas.end(), [](const auto& car) { return car->IsFullyUpgraded(); }));
  engine::Log::Info(engine::Str("[Cars] Fully upgraded cars count: ", count));
  return count;
}

void CarDataManager::SetNotifs() const {
  LocalNotificationSink& sink = LocalNotificationSink::Current();
  // One clock reading serves the whole loop, and each delay in seconds becomes a point in time
  // counted from it. A car gets one upgrade message, timed by its longest upgrade.
  const Ticks now = LocalClock::Now();
  for (const auto& car : datas) {
    if (car->HasUpgradeDelay()) {
      sink.CreateNotification(LocalClock::AddSeconds(now, car->LongestUpgradeDelay()),
                              "All your car upgrades have been finished!", "You can race now!");
    }
    if (car->HasRepairDelay()) {
      sink.CreateNotification(LocalClock::AddSeconds(now, car->RepairDelay()),
                              "Your car has been repaired", "You can race now!");
    }
  }
}

void CarDataManager::OnApplicationQuit() const { SetNotifs(); }

void from_json(const nlohmann::json& json, CarDataManager& manager) {
  design::Read(json, "CarDataManager", "carModelsByLevel", manager.carModelsByLevel);
  design::ReadRecords(json, "CarDataManager", "datas", manager.datas);
}
