/*
 * Gives the HUD tests their fixtures: one with an empty scene and one that builds a race around
 * the overlay template, plus helpers to reach overlay objects by path. Find, Overlay and Hud go
 * through GameController::instance, so a race has to be built before they are used. Both fixtures
 * cancel running tweens before their base class tears down.
 */
#include "hud_test_support.h"

#include "core/backkey/escape_button_handler.h"
#include "platform/animation/tween.h"
#include "platform/physics/physics.h"
#include "platform/resources/object_template.h"
#include "platform/scene/world.h"
#include "racing/hud/control_buttons.h"
#include "racing/hud/player_hud.h"
#include "racing/hud/race_notices.h"
#include "racing/hud/ui_control.h"
#include "racing/race/game_controller.h"

namespace hud_test {

void HudTest::SetUp() {
  RaceTest::SetUp();
  ASSERT_TRUE(engine::Physics::LoadSettings("ProjectSettings/Physics"));
}

void HudTest::TearDown() {
  engine::Tween::CancelAll();
  RaceTest::TearDown();
}

void OverlayRaceTest::SetUp() {
  ScriptedRaceTest::SetUp();
  ASSERT_TRUE(engine::Physics::LoadSettings("ProjectSettings/Physics"));
}

void OverlayRaceTest::TearDown() {
  engine::Tween::CancelAll();
  ScriptedRaceTest::TearDown();
}

GameController& OverlayRaceTest::BuildOverlayRace(RaceType type, int racers, bool withMinimap) {
  // The race data comes first so that it is in place when the scene's components come up. Each
  // racer drives the scripted test car.
  RaceData::current = std::make_unique<RaceData>(racers);
  RaceData::current->raceType = type;
  for (RacePlayerData& racer : RaceData::current->racers) racer.carParams.templateName = "Tests/Racing/ScriptedCar";
  engine::Json roots = engine::Json::parse(R"([
    {"name": "Timer", "components": [{"type": "Timer"}]},
    {"name": "Track", "components": [{"type": "TrackController"}]},
    {"name": "Overlay", "template": "Prefabs/RaceOverlay"},
    {"name": "Game", "components": [{"type": "GameController", "fields": {"ui": "Overlay#UIControl", "track": "Track"}}]}
  ])");
  if (withMinimap) {
    // The track scene's minimap: a camera of its own in a corner of the screen.
    roots.push_back(engine::Json::parse(
        R"({"name": "Minimap", "components": [{"type": "Camera", "fields": {"rect": [0.8, 0.68, 0.18, 0.3]}}, {"type": "MinimapCam"}]})"));
  }
  engine::InstantiateRoots(roots, "overlay race");
  return *GameController::instance;
}

engine::GameObject& OverlayRaceTest::Find(const std::string& path) const {
  engine::Transform* t = Overlay().transform().Find(path);
  // A wrong path fails the test but does not end it: the overlay's own object stands in so that
  // the returned reference stays valid.
  EXPECT_NE(t, nullptr) << "no overlay object " << path;
  return t ? t->gameObject() : Overlay().gameObject();
}

UIControl& OverlayRaceTest::Overlay() const { return *GameController::instance->ui; }

PlayerHUD& OverlayRaceTest::Hud() const { return *Overlay().gameStatus; }

size_t OverlayRaceTest::CountLines(const std::string& text) const {
  size_t count = 0;
  // Counts log lines, not occurrences: a line holding the text twice adds one.
  for (const auto& line : log.Lines()) count += line.text.find(text) != std::string::npos ? 1 : 0;
  return count;
}

void OverlayRaceTest::PressBack() { EscapeButtonHandler::EscapePressed(); }

}  // namespace hud_test
