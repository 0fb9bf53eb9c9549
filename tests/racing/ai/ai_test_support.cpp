/*
 * Assembles a race in code rather than from a scene file and gives tests handles to reach into it.
 * BuildRace stores the options, fills the map and the current RaceData, then describes the scene
 * as JSON roots and instantiates them together. The accessors start from GameController::instance,
 * so they can be used only once a race has been built. Pin and PlaceOnLoop then overrule single
 * cars, with LoopPoint supplying the geometry for both the path and the placing.
 */
#include "ai_test_support.h"

#include <cmath>
#include <memory>

#include "data/race_data.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/resources/object_template.h"
#include "racing/ai/ai_car.h"
#include "racing/ai/ai_manager.h"
#include "racing/race/game_controller.h"
#include "racing/race/race_switches.h"
#include "racing/race/register_types.h"
#include "racing/track/track_controller.h"
#include "racing/vehicle/car.h"
#include "racing/vehicle/drivetrain.h"
#include "racing/vehicle/register_types.h"

namespace ai_test {

namespace {
constexpr float kPi = 3.14159265358979f;
}

void AiTest::SetUp() {
  race_test::RaceTest::SetUp();
  // The race fixture leaves the car hooks empty; these drivers need the ones the types set.
  RegisterRacingVehicleTypes();
  RegisterRacingRaceTypes();
  ASSERT_TRUE(engine::Physics::LoadSettings("ProjectSettings/Physics"));
  StayOnTheTrack();
}

// The circle's centre lies at x = radius: with radius 80, a quarter turn gives (80, 0.5, 80) and a
// half turn (160, 0.5, 0). It reads the stored options, which is why BuildRace copies them before
// asking for a point.
engine::Vector3 LoopRaceTest::LoopPoint(float degrees) const {
  const float a = degrees * kPi / 180.0f;
  return {options.radius - options.radius * std::cos(a), 0.5f, options.radius * std::sin(a)};
}

void LoopRaceTest::BuildRace(const Options& chosen) {
  options = chosen;
  map.id = "loop";
  map.laps = options.laps;
  map.raceType = RaceType::Classic;
  map.mapAIData.skill = options.skill;
  map.mapAIData.skillModifier = options.skillModifier;
  map.mapAIData.nitroFactor = options.nitroFactor;
  RaceData::current = std::make_unique<RaceData>(options.racers);
  // RaceData gets a pointer to the fixture's own map, so the map must outlive every use of this
  // race.
  RaceData::current->map = &map;

  engine::Json points = engine::Json::array();
  engine::Json pointRefs = engine::Json::array();
  for (int i = 0; i < options.points; ++i) {
    // Dividing by the count stops the ring one step short of a full turn: 40 points sit 9 degrees
    // apart and end at 351, so the start is not doubled.
    const engine::Vector3 p = LoopPoint(360.0f * static_cast<float>(i) / static_cast<float>(options.points));
    const std::string name = "P" + std::to_string(i);
    points.push_back({{"name", name}, {"position", {p.x, p.y, p.z}}});
    pointRefs.push_back("Track/" + name);
  }
  engine::Json slots = engine::Json::array();
  engine::Json slotRefs = engine::Json::array();
  for (int i = 0; i < 6; ++i) {
    const std::string name = "Slot" + std::to_string(i);
    // Slots alternate sides and step back by 4, from (-3, 0.5, -6) for slot 0 to (3, 0.5, -26) for
    // slot 5, all behind the start of the loop.
    slots.push_back({{"name", name}, {"position", {i % 2 == 0 ? -3.0f : 3.0f, 0.5f, -6.0f - 4.0f * static_cast<float>(i)}}});
    slotRefs.push_back("StartGrid/" + name);
  }
  engine::Json roots = engine::Json::array();
  roots.push_back({{"name", "Timer"}, {"components", {{{"type", "Timer"}}}}});
  roots.push_back({{"name", "Floor"},
                   {"layer", "Track"},
                   {"position", {options.radius, -0.5f, 0.0f}},
                   {"components", {{{"type", "BoxCollider"}, {"fields", {{"size", {1000.0f, 1.0f, 1000.0f}}}}}}}});
  roots.push_back({{"name", "Track"},
                   {"components",
                    {{{"type", "TrackController"},
                      {"fields", {{"useDebugPoints", true}, {"startLocations", "StartGrid"}, {"points", pointRefs}}}}}},
                   {"children", points}});
  roots.push_back({{"name", "StartGrid"},
                   {"components", {{{"type", "TrackStartingLocations"}, {"fields", {{"points", slotRefs}}}}}},
                   {"children", slots}});
  roots.push_back({{"name", "AIManager"}, {"components", {{{"type", "AIManager"}}}}});
  roots.push_back({{"name", "Game"}, {"components", {{{"type", "GameController"}, {"fields", {{"track", "Track"}}}}}}});
  engine::InstantiateRoots(roots, "loop race");
}

GameController& LoopRaceTest::Game() const { return *GameController::instance; }

TrackController& LoopRaceTest::Track() const { return *Game().track; }

// The id is the index into the controller's cars, so it must name a car that has already been
// spawned.
Car& LoopRaceTest::CarOf(int id) const { return *Game().cars[static_cast<size_t>(id)]; }

AICar* LoopRaceTest::DriverOf(int id) const { return CarOf(id).GetComponent<AICar>(); }

void LoopRaceTest::Pin(int id) const {
  Car& car = CarOf(id);
  car.dt->SetEnabled(false);
  // Disabling the drivetrain does not clear its speed, so both velo and the body's velocity are
  // zeroed; otherwise the car could coast on.
  car.dt->velo = 0;
  if (auto* body = car.GetComponent<engine::Rigidbody>()) body->SetVelocity(engine::Vector3(0.0f));
}

void LoopRaceTest::PlaceOnLoop(int id, float degrees, float sideways) const {
  const engine::Vector3 at = LoopPoint(degrees);
  // The heading is the chord to the point one degree further on, level because loop points share
  // one height.
  const engine::Vector3 ahead = LoopPoint(degrees + 1.0f);
  const engine::Quaternion heading = engine::math::LookRotation(engine::math::Normalized(ahead - at));
  Car& car = CarOf(id);
  car.transform().SetPositionAndRotation(at + heading * engine::Vector3(sideways, 0.5f, 0.0f), heading);
  if (auto* body = car.GetComponent<engine::Rigidbody>()) body->SetVelocity(engine::Vector3(0.0f));
  engine::Physics::SyncTransforms();
}

}  // namespace ai_test
