#pragma once
#include <memory>
#include <vector>

#include "core/clock/timer.h"
#include "data/map_data.h"
#include "data/race_data.h"
#include "platform/base/log.h"
#include "platform/scene/game_object.h"
#include "racing/track/track_controller.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

namespace track_test {

// A track controller on a square chain of path points, 10 units apart, and one plain object
// per racer that the test moves by hand in place of a car.
class TrackTest : public testing_support::EngineTest {
 protected:
  void TearDown() override {
    Timer::time = 0;
    EngineTest::TearDown();
  }

  // `points` points around a square loop (a multiple of 4), point 0 at the origin, driven +x.
  static std::vector<engine::Vector3> SquareLoop(int points) {
    const int side = points / 4;
    std::vector<engine::Vector3> loop;
    for (int i = 0; i < side; ++i) loop.emplace_back(10.0f * i, 0, 0);
    for (int i = 0; i < side; ++i) loop.emplace_back(10.0f * side, 0, 10.0f * i);
    for (int i = 0; i < side; ++i) loop.emplace_back(10.0f * (side - i), 0, 10.0f * side);
    for (int i = 0; i < side; ++i) loop.emplace_back(0, 0, 10.0f * (side - i));
    return loop;
  }

  TrackController& Build(RaceType type, int racers, int laps, const std::vector<engine::Vector3>& chain,
                         bool isReverse = false) {
    map.laps = laps;
    map.isReverse = isReverse;
    RaceData::current = std::make_unique<RaceData>(racers);
    RaceData::current->map = &map;
    RaceData::current->raceType = type;
    engine::GameObject* owner = engine::GameObject::Create("Track");
    track = owner->AddComponent<TrackController>();
    for (size_t i = 0; i < chain.size(); ++i) {
      engine::GameObject* point = engine::GameObject::Create(engine::Str("Point", i));
      point->transform().SetPosition(chain[i]);
      track->points.emplace_back(point);
    }
    track->Init();
    for (int id = 0; id < racers; ++id) {
      engine::GameObject* car = engine::GameObject::Create(engine::Str("Car", id));
      track->racerDatas[static_cast<size_t>(id)].transform.Reset(car);
      cars.push_back(car);
    }
    return *track;
  }

  // Puts the racer just past the given point (towards the next one) and runs one frame.
  void MoveTo(int id, const engine::Vector3& position) {
    cars[static_cast<size_t>(id)]->transform().SetPosition(position);
  }
  void Frame() { track->Update(); }

  MapData map;
  TrackController* track = nullptr;
  std::vector<engine::GameObject*> cars;
  testing_support::LogCapture log;
};

}  // namespace track_test
