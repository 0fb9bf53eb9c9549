/*
 * Turns a scene description into JSON roots and instantiates them in one call, so the objects can
 * refer to one another by name. Race data is stored in its global slot first, then the roots are
 * collected, with optional ones added by flag. Afterwards the accessors reach the track and the
 * cars through the race controller's instance, so they are usable only once Build has run.
 */
#include "track_content_test_support.h"

#include <memory>

#include "core/clock/timer.h"
#include "platform/physics/box_collider.h"
#include "platform/resources/object_template.h"
#include "racing/track/track_controller.h"
#include "racing/vehicle/car.h"
#include "racing/vehicle/car_collider.h"

namespace track_test {

void ContentTest::TearDown() {
  // The race clock is static and would otherwise carry its value into the next test.
  Timer::time = 0;
  race_test::RaceTest::TearDown();
}

GameController& ContentTest::Build(const Scene& scene) {
  // Filled in before the scene is instantiated, so that a component reading the current race while
  // it starts finds it complete.
  RaceData::current = std::make_unique<RaceData>(scene.racers);
  RaceData::current->raceType = scene.type;
  // Only the address is stored: the map belongs to the fixture, and a test can set its fields
  // before calling Build.
  RaceData::current->map = &map;
  for (RacePlayerData& racer : RaceData::current->racers) racer.carParams.templateName = "Tests/Racing/ScriptedCar";

  engine::Json track = {{"name", "Track"}, {"components", engine::Json::array()}};
  engine::Json trackFields = engine::Json::object();
  // Refers by name to the root added further down under the same flag; the two conditions have to
  // stay in step.
  if (scene.startGrid) trackFields["startLocations"] = "StartGrid";
  engine::Json children = engine::Json::array();
  engine::Json pointNames = engine::Json::array();
  for (size_t i = 0; i < scene.points.size(); ++i) {
    const std::string name = engine::Str("P", i);
    const engine::Vector3& p = scene.points[i];
    children.push_back({{"name", name}, {"position", {p.x, p.y, p.z}}});
    // The points are children of the track object, so a reference needs the parent's name in
    // front: the third point is "Track/P2".
    pointNames.push_back("Track/" + name);
  }
  // Without points the field is left out entirely, and the controller keeps its own default.
  if (!scene.points.empty()) trackFields["points"] = pointNames;
  track["children"] = children;
  track["components"].push_back({{"type", "TrackController"}, {"fields", trackFields}});

  engine::Json roots = engine::Json::array();
  roots.push_back({{"name", "Timer"}, {"components", {{{"type", "Timer"}}}}});
  roots.push_back(track);
  if (scene.startGrid) roots.push_back({{"name", "StartGrid"}, {"template", "Prefabs/StartGrid"}});
  engine::Json gameFields = {{"track", "Track"}};
  if (scene.cameraRig) {
    roots.push_back(engine::Json::parse(R"({
      "name": "CameraRig",
      "components": [{"type": "FollowCamera", "fields": {"innerAnchor": "CameraRig/Inner",
                      "camTransform": "CameraRig/Inner/Camera", "basePosition": [0, 2.5, -7]}}],
      "children": [{"name": "Inner", "children": [{"name": "Camera", "tag": "MainCamera",
                    "components": [{"type": "Camera"}]}]}]})"));
    gameFields["cam"] = "CameraRig";
  }
  // Added last, after the track and the camera rig that its fields name.
  roots.push_back({{"name", "Game"}, {"components", {{{"type", "GameController"}, {"fields", gameFields}}}}});
  engine::InstantiateRoots(roots, "track content test");
  return Game();
}

TrackController& ContentTest::Track() const { return *Game().track; }

// The id must lie between 0 and the number of racers in the scene minus one.
Car& ContentTest::CarOf(int id) const { return *Game().cars[static_cast<size_t>(id)]; }

engine::Collider& ContentTest::TriggerOf(int id) {
  Car& car = CarOf(id);
  // A repeated call for the same car returns the trigger made earlier, so a car does not collect
  // several of them.
  if (engine::Transform* existing = car.transform().Find("Trigger")) {
    return *existing->gameObject().GetComponent<engine::BoxCollider>();
  }
  engine::GameObject* trigger = engine::GameObject::Create("Trigger");
  trigger->transform().SetParent(&car.transform(), false);
  auto* collider = trigger->AddComponent<engine::BoxCollider>();
  collider->SetTrigger(true);
  trigger->AddComponent<CarCollider>()->car.Reset(&car);
  return *collider;
}

}  // namespace track_test
