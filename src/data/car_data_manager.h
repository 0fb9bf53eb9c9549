#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <vector>

#include "data/car_data.h"
#include "data/car_model.h"

class AchievementManager;

// The car catalogue in authored order, with the last chosen car (stored under "SavedLastCar"),
// the unlocks by player level and the car proposed for a car level.
class CarDataManager {
 public:
  static constexpr const char* prefsKey = "SavedLastCar";

  // The car proposed for each car level: entry level - 1 for levels counted from 1.
  std::vector<CarModel> carModelsByLevel;
  std::vector<std::unique_ptr<CarData>> datas;

  // Once: hands every car the achievements to tell, then loads them all.
  void Init(AchievementManager* achievements);
  void LoadAll();

  int Count() const { return static_cast<int>(datas.size()); }
  // The car at `index`; nullptr outside the catalogue.
  CarData* operator[](int index) const;

  // nullptr only for an empty catalogue.
  CarData* LastChosen() const;
  void SetLastChosen(const CarData* car);
  int FindCarIndex(const CarData* car) const;
  void Save() const;

  CarData* ChoosePrevious();
  CarData* ChooseNext();
  // Step until an owned car is chosen; with none owned, stop after one round.
  CarData* ChoosePreviousOwned();
  CarData* ChooseNextOwned();

  void UnlockCarsByLevel(int playerLevel);
  // The last car of that model; nullptr when there is none.
  CarData* FindCarByModel(CarModel model) const;
  std::optional<CarModel> GetCarModelByLevel(int level) const;
  // The proposed car of a car level; nullptr when the level or its model is not in the catalogue.
  CarData* GetCar(int level) const;
  int GetLevelByCarModel(CarModel model) const;

  int GetOwnedCarCount() const;
  int GetFullyUpgradedCarCount() const;

  // Queues the upgrade- and repair-finished notifications of every car. The notifications
  // manager asks for them just before each hand-over to the platform, so they make it whichever
  // of focus loss and pause comes first.
  void SetNotifs() const;
  void OnApplicationQuit() const;

 private:
  CarData* Step(int direction);
  CarData* StepToOwned(int direction);

  int chosenCarIndex = 0;
  bool initialized = false;
};

void from_json(const nlohmann::json& json, CarDataManager& manager);
