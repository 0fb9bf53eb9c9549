#pragma once
#include <string>
#include <vector>

#include "data/map_data.h"
#include "data/race_data.h"
#include "platform/scene/game_object.h"
#include "racing/race/game_controller.h"
#include "racing/race/race_test_support.h"

class Car;
class TrackController;

namespace track_test {

// A race scene built in code around what the track puts on the road: the race clock, a track
// controller, the race controller, scripted cars (a car hub without a vehicle model) and,
// when asked for, the start grid and a follow camera rig. No path pieces, no overlay.
class ContentTest : public race_test::RaceTest {
 protected:
  struct Scene {
    int racers = 4;
    RaceType type = RaceType::Classic;
    bool startGrid = false;
    bool cameraRig = false;
    // Track controller points, authored order.
    std::vector<engine::Vector3> points = {};
  };

  void TearDown() override;

  GameController& Build(const Scene& scene);
  GameController& Game() const { return *GameController::instance; }
  TrackController& Track() const;
  Car& CarOf(int id) const;
  // A trigger collider on the car that leads back to it, as the car templates have.
  engine::Collider& TriggerOf(int id);
  RaceData& Race() const { return *RaceData::current; }

  MapData map;
};

}  // namespace track_test
