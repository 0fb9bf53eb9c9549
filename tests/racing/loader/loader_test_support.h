#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/game_mode_data.h"
#include "data/map_data.h"
#include "data/race_data.h"
#include "platform/base/lifetime.h"
#include "platform/time/game_time.h"
#include "racing/hud/race_loader.h"
#include "racing/race/race_test_support.h"

namespace loader_test {

using EventTimes = race_test::EventProbe;

// A clean engine with every game type declared, an in-memory store and a 16:9 screen. The race
// description is the debug race until a test puts a map of its own into it.
class LoaderTest : public race_test::RaceTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A map of `type`, 3 laps, in a mode named "Test Mode" with that repeat multiplier; its
  // three-step goal pays 300/200/100 gold, 3/2/1 VIP and 30/20/10 experience, best step first.
  MapData& AddMap(RaceType type, float repeatMultiplier = 0.5f);
  // The race description of a race on `map`.
  void RaceOn(MapData& map);
  // The screen from its template, not yet initialised (a test may change its fields first).
  RaceLoader& SpawnScreen();
  // The screen as the menu's race start makes it.
  RaceLoader& StartScreen();

  static void SetScreen(int width, int height);

  GameModeData mode;
};

}  // namespace loader_test
