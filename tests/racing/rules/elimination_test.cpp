/*
 * Plays elimination races on a simulated clock and checks who drops out, when, and what the end of
 * the race reports. Build makes the race, subscribes a probe to the step event and fixes the
 * ranking, BeginRace stores the start time, and Run then advances frames and notes new finishers
 * in out and outTimes. Build has to come before BeginRace, because the first step is raised at the
 * start and the probe must already be listening. All times compared are relative to raceStart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "racing/hud/ui_control.h"
#include "racing/track/elimination_control.h"
#include "racing/track/track_controller.h"
#include "rules_test_support.h"

namespace rules_test {
namespace {

// An elimination race of scripted cars that stand still; the test sets the ranking.
class RulesEliminationTest : public race_test::ScriptedRaceTest {
 protected:
  // The ranking is set by hand because the cars stand still. With 4 racers the positions are 0, 1,
  // 2, 3 by id, so id 3 is the first to go.
  void Build(int racers) {
    BuildRace(RaceType::Elimination, racers);
    EliminationControl::EliminationStepStarted.Add(&steps, &IntProbe::Hit);
    // The player leads, then the opponents in id order.
    for (auto& racer : Track().racerDatas) racer.currentPosition = racer.id;
    control = Track().gameObject().GetComponentInChildren<EliminationControl>();
    ASSERT_NE(control, nullptr) << "the track makes the timer in an elimination race";
  }

  void BeginRace() {
    race_test::EventProbe started;
    started.Listen(Game().started);
    StartRace();
    ASSERT_EQ(started.Count(), 1u);
    raceStart = started.times[0];
  }

  // Runs frames for `seconds` of unscaled time, noting the race time of every elimination.
  void Run(float seconds) {
    const int frames = static_cast<int>(std::lround(seconds * 60.0f));
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      for (int id = 0; id < static_cast<int>(Track().racerDatas.size()); ++id) {
        if (Track().IsRacerFinished(id) && !Seen(id)) {
          out.push_back(id);
          outTimes.push_back(engine::Time::GameTime() - raceStart);
        }
      }
    }
  }
  bool Seen(int id) const { return std::find(out.begin(), out.end(), id) != out.end(); }
  // The at() call throws when step i was never raised, so tests check the number of steps first.
  float StepStart(size_t i) const { return steps.times.at(i) - raceStart; }

  EliminationControl* control = nullptr;
  IntProbe steps;
  std::vector<int> out;
  std::vector<float> outTimes;
  float raceStart = 0;
};

// Two frames at 60 frames per second, about 0.033 s, to allow for events landing a frame early or
// late.
constexpr float kTolerance = 2.0f / 60.0f;

TEST_F(RulesEliminationTest, TheLastRacerDropsOutEveryThirtyOneSeconds) {
  Build(4);
  BeginRace();
  // Three steps of 31 s end at 93 s, so 100 s covers the whole race with some room.
  Run(100.0f);
  ASSERT_EQ(out.size(), 4u) << "three eliminations, then the player is placed";
  // The player takes first place in the frame the last opponent drops out (ids noted in order).
  EXPECT_EQ(out, (std::vector<int>{3, 2, 0, 1}));
  EXPECT_FLOAT_EQ(outTimes[3], outTimes[2]);
  EXPECT_NEAR(outTimes[0], 31.0f, kTolerance);
  EXPECT_NEAR(outTimes[1], 62.0f, kTolerance);
  EXPECT_NEAR(outTimes[2], 93.0f, kTolerance);
  // Each step's 30 s countdown starts with the step.
  EXPECT_EQ(steps.values, (std::vector<int>{30, 30, 30}));
  ASSERT_EQ(steps.times.size(), 3u);
  EXPECT_NEAR(StepStart(0), 0.0f, kTolerance);
  EXPECT_NEAR(StepStart(1), 31.0f, kTolerance);
  EXPECT_NEAR(StepStart(2), 62.0f, kTolerance);
  EXPECT_EQ(Places(), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(EndText(), "All opponents\nEliminated!");
  EXPECT_EQ(control->eliminationStep, 3);
}

TEST_F(RulesEliminationTest, APauseFreezesTheTimer) {
  Build(4);
  BeginRace();
  // 10 s before the pause and 25 s after it make 35 s of race time. That is past the first
  // elimination at 31 s and short of the second at 62 s, so exactly one is expected. If the 40
  // paused seconds counted, racer 3 would already be out during the pause.
  Run(10.0f);
  Game().Pause();
  Run(40.0f);
  EXPECT_TRUE(out.empty()) << "no elimination while the race is paused";
  Game().Resume();
  Run(25.0f);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0], 3);
  EXPECT_NEAR(outTimes[0], 31.0f, kTolerance) << "31 s of race time";
}

TEST_F(RulesEliminationTest, ThePlayerOutAtSixtyTwoSecondsEndsTheSteps) {
  Build(4);
  BeginRace();
  // Stopping at 32 s, just after the first elimination, lets the ranking change before the second
  // one falls due.
  Run(32.0f);
  ASSERT_EQ(out, (std::vector<int>{3}));
  // Now the player is last of those still in.
  Track().racerDatas[0].currentPosition = 3;
  Track().racerDatas[1].currentPosition = 0;
  Track().racerDatas[2].currentPosition = 1;
  // 32 s and 31 s make 63 s, one second past the second elimination.
  Run(31.0f);
  ASSERT_GE(out.size(), 2u);
  EXPECT_EQ(out[1], 0);
  EXPECT_NEAR(outTimes[1], 62.0f, kTolerance);
  EXPECT_EQ(EndText(), "Eliminated!");
  EXPECT_EQ(steps.values.size(), 2u) << "no third countdown after the player is out";
  EXPECT_FALSE(control->IsInvoking()) << "no third step pending";
  // Another 40 s is longer than a full step, so a third countdown still running would show itself
  // here.
  Run(40.0f);
  EXPECT_EQ(steps.values.size(), 2u);
  EXPECT_EQ(control->eliminationStep, 2);
  size_t eliminations = 0;
  for (const auto& line : log.Lines()) eliminations += line.text.find("[Game] Racer eliminated: ") != std::string::npos;
  EXPECT_EQ(eliminations, 2u);
  // The two opponents still in are placed by the estimate, the player last of all.
  EXPECT_TRUE(Race().isFinished);
}

TEST_F(RulesEliminationTest, MoreRacersThanTimersReuseTheLastTimerWithAWarning) {
  Build(6);
  BeginRace();
  // Six racers need five eliminations, the last at 5 x 31 = 155 s. Steps 0 to 2 have their own
  // timers, while steps 3 and 4 repeat the last one and log a warning, so all five countdowns read
  // 30.
  Run(160.0f);
  ASSERT_EQ(out.size(), 6u);
  EXPECT_EQ(out, (std::vector<int>{5, 4, 3, 2, 0, 1}));
  EXPECT_NEAR(outTimes[3], 124.0f, kTolerance);
  EXPECT_NEAR(outTimes[4], 155.0f, kTolerance);
  EXPECT_EQ(steps.values, (std::vector<int>{30, 30, 30, 30, 30}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[Game] Elimination step 3 has no timer of its own (3 timers for 6 racers)"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[Game] Elimination step 4 has no timer of its own"));
}

TEST_F(RulesEliminationTest, AnEmptyTimerTableStartsNoStep) {
  Build(4);
  // The table is emptied before the start so that the first step already finds no timer. The
  // result is an error in the log and a race without eliminations, not a crash.
  control->eliminationTimers.clear();
  BeginRace();
  Run(40.0f);
  EXPECT_TRUE(out.empty());
  EXPECT_TRUE(steps.values.empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[Game] Elimination has no step timers"));
}

TEST_F(RulesEliminationTest, TheTimerTakesTheTrackAndItsRacerCountAtItsStart) {
  Build(3);
  // One frame is enough for the control to pick up its track and racer count; the race itself need
  // not have started.
  Frames(1);
  EXPECT_EQ(control->track.Get(), &Track());
  EXPECT_EQ(control->racerCount, 3);
}

}  // namespace
}  // namespace rules_test
