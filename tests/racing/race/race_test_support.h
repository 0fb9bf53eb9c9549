#pragma once
#include <string>
#include <vector>

#include "core/extensions/event_extensions.h"
#include "data/race_data.h"
#include "platform/base/lifetime.h"
#include "platform/time/game_time.h"
#include "racing/race/game_controller.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

class Car;
class TrackController;
class UIControl;

namespace race_test {

// Records the game time of every raise of the events it is subscribed to.
struct EventProbe : engine::Lifetime {
  std::vector<float> times;
  void Hit() { times.push_back(engine::Time::GameTime()); }
  size_t Count() const { return times.size(); }
  void Listen(EventExtensions::EventDelegate& event) { event.Add(this, &EventProbe::Hit); }
};

// A clean engine with every game type declared, an in-memory store, a fresh session and no
// race description.
class RaceTest : public testing_support::EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // From the scene's start to the release of the cars.
  void StartRace();
  // Scene changes are asked for but never made: a race built in code stays on screen after it
  // has asked for the menu.
  static void StayOnTheTrack();

  testing_support::LogCapture log;
};

// A race scene built in code: the race clock, a track controller without path points, an
// overlay with the finish text, and scripted cars (a car hub without a vehicle model, from
// "Tests/Racing/ScriptedCar") that stand wherever they are put.
class ScriptedRaceTest : public RaceTest {
 protected:
  void SetUp() override {
    RaceTest::SetUp();
    StayOnTheTrack();
  }
  GameController& BuildRace(RaceType type, int racers);

  GameController& Game() const { return *GameController::instance; }
  TrackController& Track() const;
  UIControl& Ui() const;
  Car& CarOf(int id) const;
  RaceData& Race() const { return *RaceData::current; }
  // The racer id in each place, first place first.
  std::vector<int> Places() const;
  // Per place: 'd' destroyed, 'c' cancelled, '.' neither.
  std::string Flags() const;
  std::string EndText() const;
  bool MenuRequested() const;
};

}  // namespace race_test
