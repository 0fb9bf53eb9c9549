/*
 * Checks how pausing, resuming and quitting act on everything in a race that depends on game time:
 * the start delay, the finish delay, the race clock and the timed eliminations. Each test builds a
 * scripted race, moves it on by frames or seconds, and works the game controller or the pause menu
 * at chosen moments. Delays are tested from both sides, with one check a few frames before the due
 * time and one a few frames after it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/clock/timer.h"
#include "race_test_support.h"
#include "racing/hud/ui_control.h"
#include "racing/track/elimination_control.h"
#include "racing/track/track_controller.h"
#include "racing/vehicle/car.h"

namespace race_test {
namespace {

// One frame at 60 frames per second, the unit for the margins around a due time.
constexpr float kFrame = 1.0f / 60.0f;

class PauseTest : public ScriptedRaceTest {};

TEST_F(PauseTest, PauseFreezesTheStartDelay) {
  BuildRace(RaceType::Classic, 2);
  EventProbe started;
  started.Listen(Game().started);
  Frames(1);
  const float countdownStart = engine::Time::GameTime();
  Seconds(2.0f);
  Game().Pause();
  Seconds(10.0f);
  EXPECT_EQ(started.Count(), 0u);
  EXPECT_FALSE(Game().raceStarted);
  Game().Resume();
  // With a delay of 4.8 s and 2 s already used, this waits 2.75 s and stops three frames early.
  // The five frames that follow carry the race about two frames past the start.
  Seconds(GameController::startDelay - 2.0f - 3 * kFrame);
  EXPECT_EQ(started.Count(), 0u);
  Seconds(5 * kFrame);
  ASSERT_EQ(started.Count(), 1u);
  // Game time stood still while paused, so the start falls 4.8 s of game time after the countdown.
  EXPECT_NEAR(started.times[0] - countdownStart, GameController::startDelay, 1.5f * kFrame);
  EXPECT_TRUE(Game().raceStarted);
}

TEST_F(PauseTest, PauseFreezesTheFinishDelay) {
  BuildRace(RaceType::Classic, 2);
  StartRace();
  // The player's own finish starts the finish delay, which the pause then interrupts after one
  // second.
  Game().RacerFinished(0, Timer::time);
  Seconds(1.0f);
  Game().Pause();
  Seconds(10.0f);
  EXPECT_FALSE(Race().isFinished);
  Game().Resume();
  Seconds(GameController::finishDelay - 1.0f - 3 * kFrame);
  EXPECT_FALSE(Race().isFinished);
  Seconds(5 * kFrame);
  EXPECT_TRUE(Race().isFinished);
}

TEST_F(PauseTest, PauseAndResumeAreIdempotentAndKeepTheTimeScale) {
  BuildRace(RaceType::Classic, 2);
  EventProbe paused, resumed;
  paused.Listen(Game().paused);
  resumed.Listen(Game().resumed);
  StartRace();
  // A scale other than 1 shows that Resume brings back the saved scale and does not simply set 1.
  engine::Time::SetTimeScale(0.5f);
  Game().Pause();
  Game().Pause();
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
  EXPECT_TRUE(Game().isPaused);
  Game().Resume();
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.5f) << "a second pause must not save the scale 0";
  Game().Resume();
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.5f);
  EXPECT_EQ(paused.Count(), 1u);
  EXPECT_EQ(resumed.Count(), 1u);
}

TEST_F(PauseTest, PauseStopsTheRaceClock) {
  BuildRace(RaceType::Classic, 2);
  StartRace();
  Seconds(1.0f);
  Game().Pause();
  const float before = Timer::time;
  Seconds(2.0f);
  EXPECT_FLOAT_EQ(Timer::time, before);
  Game().Resume();
  Seconds(1.0f);
  // Two frames of tolerance cover the frames in which the clock stops and starts again.
  EXPECT_NEAR(Timer::time, before + 1.0f, 2 * kFrame);
}

TEST_F(PauseTest, TheClockRunsOnlyFromTheStartToTheEnd) {
  BuildRace(RaceType::Classic, 2);
  Frames(1);
  Game().Pause();
  Game().Resume();
  Seconds(1.0f);
  EXPECT_FLOAT_EQ(Timer::time, 0.0f) << "a resume before the start must not start the clock";
  EXPECT_FALSE(Timer::Instance()->Enabled());
  // One second of the countdown is already over, so a further full delay ends about a second after
  // the start.
  Seconds(GameController::startDelay);
  EXPECT_GT(Timer::time, 0.0f);

  Ui().PauseAction();
  Ui().MenuAction();
  ASSERT_TRUE(Race().isFinished);
  const float end = Timer::time;
  Seconds(1.0f);
  EXPECT_FLOAT_EQ(Timer::time, end) << "quitting from the pause menu resumes, but the race is over";
}

TEST_F(PauseTest, AfterQuittingNeitherBackNorResumeDoAnything) {
  BuildRace(RaceType::Classic, 2);
  StartRace();
  Ui().PauseAction();
  Ui().MenuAction();
  Ui().ResumeAction();
  // During a running race this key would pause, so the check below shows that quitting has
  // switched it off.
  Game().EscapeButtonAction();
  EXPECT_FALSE(Game().isPaused);
  EXPECT_FALSE(Ui().inputEnabled);
  Ui().MenuAction();
  Frames(1);
  const auto lines = log.Lines();
  const auto menuLoads = std::count_if(lines.begin(), lines.end(), [](const auto& line) {
    return line.text.find("[Game] Loading \"Menu\"") != std::string::npos;
  });
  EXPECT_EQ(menuLoads, 1) << "the menu is asked for once";
}

class EliminationTimerTest : public ScriptedRaceTest {
 protected:
  // Ranks the racers: racer i in place ranks[i].
  void Rank(const std::vector<int>& ranks) {
    // Places count from 0, so {0, 3, 2, 1} puts racer 1 last and racer 3 second.
    for (size_t i = 0; i < ranks.size(); ++i) Track().racerDatas[i].currentPosition = ranks[i];
  }
  size_t Eliminations() const {
    size_t count = 0;
    // Adds 1 for each line that holds the text, as the comparison converts to 0 or 1.
    for (const auto& line : log.Lines()) count += line.text.find("[Game] Racer eliminated: ") != std::string::npos;
    return count;
  }
};

TEST_F(EliminationTimerTest, TheWorstRacerDropsOutEvery31Seconds) {
  BuildRace(RaceType::Elimination, 4);
  EventProbe started;
  started.Listen(Game().started);
  StartRace();
  ASSERT_EQ(started.Count(), 1u);
  // Ranks are set by hand: the track has no points, so nobody ranks them again.
  Rank({0, 3, 2, 1});
  // Measured from the recorded start event, because StartRace returns slightly after it. This
  // stops two frames before the first elimination is due, and the next three frames pass it.
  Seconds(started.times[0] + 31.0f - engine::Time::GameTime() - 2 * kFrame);
  EXPECT_EQ(Eliminations(), 0u);
  Seconds(3 * kFrame);
  EXPECT_EQ(Eliminations(), 1u);
  // Racer 1 holds the worst rank, 3, and takes the last place. Racers 2 and 3 follow at the next
  // two steps, which leaves racer 0 in first place.
  EXPECT_EQ(Race().racerResults[3].racerID, 1);
  Seconds(31.0f);
  EXPECT_EQ(Race().racerResults[2].racerID, 2);
  Seconds(31.0f);
  EXPECT_EQ(Race().racerResults[1].racerID, 3);
  EXPECT_EQ(Race().racerResults[0].racerID, 0);
  EXPECT_EQ(EndText(), "All opponents\nEliminated!");
}

TEST_F(EliminationTimerTest, APlayerOutAt62SecondsEndsTheSteps) {
  BuildRace(RaceType::Elimination, 4);
  StartRace();
  Rank({2, 0, 3, 1});
  // StartRace has already run about 0.05 s past the start, so whole steps of 31 s end just after
  // each elimination.
  Seconds(31.0f);
  EXPECT_EQ(Eliminations(), 1u);
  Seconds(31.0f);
  EXPECT_EQ(Eliminations(), 2u);
  EXPECT_EQ(EndText(), "Eliminated!");
  Seconds(40.0f);
  EXPECT_EQ(Eliminations(), 2u) << "the third step never runs";
  // Racer 2 went out first and the player second, filling places 3 and 2. The two still racing
  // then fill the free places from the last one up in order of id, not by rank: racer 1 gets place
  // 1 and racer 3 place 0.
  EXPECT_EQ(Places(), (std::vector<int>{3, 1, 0, 2}));
}

TEST_F(EliminationTimerTest, QuittingCancelsThePendingSteps) {
  BuildRace(RaceType::Elimination, 4);
  StartRace();
  Rank({0, 3, 2, 1});
  Seconds(35.0f);
  ASSERT_EQ(Eliminations(), 1u);
  Ui().PauseAction();
  Ui().MenuAction();
  const std::vector<int> places = Places();
  // Runs to about 105 s after the start, beyond the steps that would have come at 62 s and 93 s.
  Seconds(70.0f);
  EXPECT_EQ(Eliminations(), 1u);
  EXPECT_EQ(Places(), places);
  // Racer 1 is in the last place already, so the quitting player takes the one above it and is
  // marked cancelled there.
  EXPECT_EQ(Flags(), "..c.");
}

}  // namespace
}  // namespace race_test
