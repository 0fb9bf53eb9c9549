#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>

#include "data/achievement_manager.h"
#include "data/car_data_manager.h"
#include "data/chapter_data.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

// The root of the design data and the progress: the car catalogue, the campaign and the
// achievements. It is the component on the root of the template "Prefabs/DataManager", made
// once under the persistent anchor.
class DataManager : public engine::Behaviour {
 public:
  static void DeclareType();

  static constexpr const char* templatePath = "Prefabs/DataManager";

  CarDataManager carDataManager;
  ChapterDataManager chapterDataManager;
  AchievementManager achievementManager;

  // Once: makes the data root from its template under the persistent anchor (an empty one,
  // logged, when the template cannot be read), then initialises cars, chapters and
  // achievements in that order.
  static void Init();
  // Init when needed; never fails.
  static DataManager& Instance();
  static bool IsInitialized();
  // Takes a data root made elsewhere (tests, tools), puts it under the persistent anchor and
  // initialises it like Init does.
  static void Install(std::unique_ptr<DataManager> root);
  // Drops the data root; the next Instance makes a new one.
  static void Destroy();

  // A data root from the "fields" of a DataManager template; not yet initialised.
  static std::unique_ptr<DataManager> FromFields(const nlohmann::json& fields);

  // The car notifications are queued when the application quits (on a pause the notifications
  // manager asks the car catalogue itself).
  void OnApplicationQuit() override;

 private:
  static void Adopt(DataManager* root);
  void InitManagers();

  static engine::Ref<DataManager> instance;
};

void from_json(const nlohmann::json& json, DataManager& root);
