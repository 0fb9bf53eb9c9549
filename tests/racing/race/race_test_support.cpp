/*
 * Builds the engine and the small race that the race tests run on, and turns the race's results
 * into plain values they can compare. SetUp registers the component types and installs a store;
 * BuildRace then writes the race data and creates the scene from JSON, and StartRace runs it past
 * the countdown. The accessors reach the track, the overlay and the cars through the game
 * controller, so they can be used only after a scene with one exists.
 */
#include "race_test_support.h"

#include <memory>

#include "core/app/session_info.h"
#include "core/backkey/escape_button_handler.h"
#include "core/register_types.h"
#include "data/data_manager.h"
#include "data/register_types.h"
#include "platform/app/register_types.h"
#include "platform/physics/physics.h"
#include "platform/resources/object_template.h"
#include "platform/scene/layers.h"
#include "platform/scenes/scene_manager.h"
#include "platform/store/key_value_store.h"
#include "platform/store/memory_key_value_store.h"
#include "racing/hud/race_finished_overlay.h"
#include "racing/hud/ui_control.h"
#include "racing/race/register_types.h"
#include "racing/track/track_controller.h"
#include "racing/vehicle/car.h"
#include "racing/vehicle/register_types.h"

namespace race_test {

// The engine comes first, and the types are registered before a scene is built, because the JSON
// names its components by type.
void RaceTest::SetUp() {
  EngineTest::SetUp();
  engine::RegisterPlatformTypes();
  RegisterCoreTypes();
  RegisterDataTypes();
  RegisterRacingVehicleTypes();
  RegisterRacingRaceTypes();
  // Keeps stored values in memory, so a test neither reads nor changes data saved on disk.
  engine::Store::Install(std::make_unique<engine::MemoryKeyValueStore>());
}

void RaceTest::TearDown() {
  // The race description points at the debug map, which dies with the world.
  EngineTest::TearDown();
}

GameController& ScriptedRaceTest::BuildRace(RaceType type, int racers) {
  // The race data must be in place before the roots are created, since the controller's scene is
  // built around it. Each racer gets the scripted car template.
  RaceData::current = std::make_unique<RaceData>(racers);
  RaceData::current->raceType = type;
  for (RacePlayerData& racer : RaceData::current->racers) racer.carParams.templateName = "Tests/Racing/ScriptedCar";
  // Fields refer to objects by their path from a root, such as Overlay/Finished/Text, so renaming
  // an object here means changing the paths that lead to it.
  const engine::Json roots = engine::Json::parse(R"([
    {"name": "Timer", "components": [{"type": "Timer"}]},
    {"name": "Track", "components": [{"type": "TrackController"}]},
    {"name": "Overlay",
     "components": [{"type": "UIControl", "fields": {"raceFinishedOverlay": "Overlay/Finished", "pauseWindow": "Overlay/Pause"}}],
     "children": [
       {"name": "Finished",
        "components": [{"type": "RaceFinishedOverlay", "fields": {"endTextDisplay": "Overlay/Finished/Text"}}],
        "children": [{"name": "Text", "components": [{"type": "TextMesh", "fields": {"text": "Race finished!"}}]}]},
       {"name": "Pause", "active": false}
     ]},
    {"name": "Game", "components": [{"type": "GameController", "fields": {"ui": "Overlay", "track": "Track"}}]}
  ])");
  engine::InstantiateRoots(roots, "scripted race");
  return Game();
}

void RaceTest::StartRace() {
  Frames(1);
  // The extra 0.05 s is three frames, enough to be past the start despite frame rounding.
  Seconds(GameController::startDelay + 0.05f);
}

TrackController& ScriptedRaceTest::Track() const { return *Game().track; }

UIControl& ScriptedRaceTest::Ui() const { return *Game().ui; }

// The id is the index into the controller's cars and must be from 0 to the number of racers less
// one.
Car& ScriptedRaceTest::CarOf(int id) const { return *Game().cars[static_cast<size_t>(id)]; }

std::vector<int> ScriptedRaceTest::Places() const {
  std::vector<int> places;
  for (const RaceResult& result : Race().racerResults) places.push_back(result.racerID);
  return places;
}

std::string ScriptedRaceTest::Flags() const {
  std::string flags;
  // Destroyed is tested first, so a result with both marks shows as 'd'.
  for (const RaceResult& result : Race().racerResults) flags += result.destroyed ? 'd' : result.cancelled ? 'c' : '.';
  return flags;
}

std::string ScriptedRaceTest::EndText() const { return Ui().raceFinishedOverlay->endTextDisplay->text; }

// Reads the log, so it stays true once the menu has been asked for.
bool ScriptedRaceTest::MenuRequested() const { return log.Contains("[Game] Loading \"Menu\""); }

// Takes the scene manager out of the world's systems, so the world no longer updates it.
void RaceTest::StayOnTheTrack() { engine::World::Get().RemoveSystem(&engine::SceneManager::Get()); }

}  // namespace race_test
