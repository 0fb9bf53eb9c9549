#pragma once
#include <string>
#include <vector>

#include "data/map_data.h"
#include "platform/math/vector_math.h"
#include "racing/race/race_test_support.h"

class AICar;
class Car;
class GameController;
class TrackController;

namespace ai_test {

// A clean engine with every game type declared as the game declares them (so the cars get their
// drivers from the hooks), the project's physics layers and an in-memory store.
class AiTest : public race_test::RaceTest {
 protected:
  void SetUp() override;
};

// A race on a flat loop built in code: a floor, a ring of path points around (radius, 0, 0)
// that starts at the origin heading +z, a start grid, the AI manager, the race clock and the
// race controller. The racers drive the catalogue's first car.
class LoopRaceTest : public AiTest {
 protected:
  struct Options {
    int racers = 3;
    int points = 40;
    float radius = 80.0f;
    float skill = 1.0f;
    float skillModifier = 0.0f;
    float nitroFactor = 1.0f;
    int laps = 2;
  };

  void BuildRace(const Options& options);
  void BuildRace() { BuildRace(Options{}); }
  // From the scene's start to the release of the cars.

  GameController& Game() const;
  TrackController& Track() const;
  Car& CarOf(int id) const;
  AICar* DriverOf(int id) const;
  // The car can no longer move by itself: its vehicle model stops.
  void Pin(int id) const;
  // Puts the car at a place of the loop (angle in degrees from the start, heading along it).
  void PlaceOnLoop(int id, float degrees, float sideways = 0.0f) const;
  engine::Vector3 LoopPoint(float degrees) const;

  MapData map;
  Options options;
};

}  // namespace ai_test
