#pragma once
#include <string>

#include "platform/scene/game_object.h"
#include "racing/race/race_test_support.h"

class UIControl;
class PlayerHUD;

namespace hud_test {

// Engine and game types declared, nothing in the scene.
class HudTest : public race_test::RaceTest {
 protected:
  void SetUp() override;
  void TearDown() override;
};

// A scripted race whose overlay is the game's own race overlay template.
class OverlayRaceTest : public race_test::ScriptedRaceTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  GameController& BuildOverlayRace(RaceType type, int racers, bool withMinimap = false);

  engine::GameObject& Find(const std::string& path) const;
  bool Shown(const std::string& path) const { return Find(path).ActiveInHierarchy(); }
  UIControl& Overlay() const;
  PlayerHUD& Hud() const;
  // The back key as the platform delivers it.
  void PressBack();
  size_t CountLines(const std::string& text) const;
};

}  // namespace hud_test
