/*
 * Checks how each race type turns notices about racers into final places, flags, an end text and
 * session counters. A table of cases drives one parameterised test, which sends the notices to the
 * game controller and then either waits out the finish delay or quits through the pause menu.
 * Separate tests cover the restart of that delay, notices after the end, the limits of the place
 * table, pickups and the back key. Racer 0 is the player throughout.
 */
#include <gtest/gtest.h>

#include "core/app/session_info.h"
#include "core/clock/timer.h"
#include "race_test_support.h"
#include "racing/hud/ui_control.h"
#include "racing/track/track_controller.h"
#include "racing/vehicle/car.h"

namespace race_test {
namespace {

// One notice of the race-type rules: 'F' finish (lap races), 'D' car destroyed, 'E' racer
// eliminated, 'C' checkpoint run over with `id` successful gates.
struct Notice {
  char kind;
  int id;
};

// One row of the table: the race to build, what happens in it and the full outcome expected.
struct RuleCase {
  const char* name;
  RaceType type;
  int racers;
  std::vector<Notice> notices;
  // Leave through the pause menu after the notices instead of waiting for the finish.
  bool quit;
  // The racer id expected in each place, first place first; flags below uses the same order, one
  // character per place.
  std::vector<int> places;
  std::string flags;
  std::string endText;
  bool won;
};

// GoogleTest finds this by argument lookup and prints the case name in a failure instead of the
// raw bytes of the struct.
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

class RaceRulesTest : public ScriptedRaceTest, public ::testing::WithParamInterface<RuleCase> {
 protected:
  void Send(const Notice& notice) {
    switch (notice.kind) {
      case 'F': Game().RacerFinished(notice.id, Timer::time); break;
      case 'D': Game().CarDestroyed(CarOf(notice.id)); break;
      case 'E': Game().RacerEliminated(notice.id); break;
      case 'C': Game().CheckpointRaceFinished(notice.id); break;
      // FAIL returns from the enclosing function, which must therefore return void; the test that
      // called Send still goes on.
      default: FAIL() << "unknown notice " << notice.kind;
    }
  }
};

TEST_P(RaceRulesTest, PlacesTheRacersAndEndsTheRace) {
  const RuleCase& c = GetParam();
  BuildRace(c.type, c.racers);
  EventProbe finished;
  finished.Listen(Game().finished);
  StartRace();
  for (const Notice& notice : c.notices) {
    Send(notice);
    // The gap has to stay well under the finish delay of 3 s. When the player finishes first of
    // four, the three later notices must still arrive before the race closes.
    Seconds(0.5f);
  }
  if (c.quit) {
    Ui().PauseAction();
    Ui().MenuAction();
    Frames(1);
  } else {
    // Half a second has passed since the last notice, so the delay is still running; waiting the
    // full delay afterwards is sure to pass its end.
    EXPECT_FALSE(Race().isFinished) << "the finish overlay shows for 3 s first";
    Seconds(GameController::finishDelay);
  }

  EXPECT_TRUE(Race().isFinished);
  EXPECT_EQ(Places(), c.places);
  EXPECT_EQ(Flags(), c.flags);
  EXPECT_EQ(EndText(), c.endText);
  EXPECT_EQ(SessionInfo::GameCounter(), 1);
  // The session starts fresh for each test, so the balance is exactly the result of this one race.
  EXPECT_EQ(SessionInfo::GameBalance(), c.won ? 1 : 0);
  // Leaving from the pause menu never runs the finish.
  EXPECT_EQ(finished.Count() > 0, !c.quit);
  // The line is logged as an error for a race that ran to its finish and was lost; a win or a quit
  // leaves no such line.
  EXPECT_EQ(log.Contains(engine::LogLevel::Error, "Game balance -- (FinishRace)"), !c.quit && !c.won);
  EXPECT_TRUE(MenuRequested());
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_FALSE(Game().isPaused);
}

// Classic and Duel fill places from the first down: after notices 1 and 0, racers 2 and 3 follow
// by id, giving {1, 0, 2, 3}. Destruction and Elimination fill from the last up: with racer 1
// wrecked in place 3, a quitting player takes place 2, then racers 2 and 3 take places 1 and 0,
// giving {3, 2, 0, 1}. An eliminated racer gets no flag, while a wrecked one is marked 'd'. The
// outcome won is expected where the player ends in first place, except in the checkpoint runs.
const RuleCase kRuleCases[] = {
    {"ClassicPlayerSecond", RaceType::Classic, 4, {{'F', 1}, {'F', 0}}, false, {1, 0, 2, 3}, "....", "Race finished!", false},
    {"ClassicEveryoneFinishes", RaceType::Classic, 4, {{'F', 0}, {'F', 2}, {'F', 1}, {'F', 3}}, false, {0, 2, 1, 3}, "....",
     "Race finished!", true},
    {"DuelPlayerFirst", RaceType::Duel, 2, {{'F', 0}}, false, {0, 1}, "..", "Race finished!", true},
    {"DestructionLastCarStanding", RaceType::Destruction, 4, {{'D', 1}, {'D', 2}, {'D', 3}}, false, {0, 3, 2, 1},
     ".ddd", "You won!", true},
    {"DestructionPlayerDestroyedFirst", RaceType::Destruction, 4, {{'D', 0}}, false, {3, 2, 1, 0}, "...d",
     "Destroyed!", false},
    {"EliminationPlayerSurvives", RaceType::Elimination, 4, {{'E', 1}, {'E', 2}, {'E', 3}}, false, {0, 3, 2, 1},
     "....", "All opponents\nEliminated!", true},
    {"EliminationPlayerOutFirst", RaceType::Elimination, 4, {{'E', 0}}, false, {3, 2, 1, 0}, "....", "Eliminated!",
     false},
    {"CheckpointRunEnds", RaceType::Checkpoints, 1, {{'C', 3}}, false, {0}, ".", "Race finished!", false},
    // Notices of other race types, and a second notice for a racer with a result, change nothing.
    {"ClassicIgnoresOtherTypes", RaceType::Classic, 4, {{'D', 1}, {'E', 2}, {'C', 5}, {'F', 1}, {'F', 1}, {'F', 0}},
     false, {1, 0, 2, 3}, "....", "Race finished!", false},
    {"DestructionIgnoresLapsAndRepeats", RaceType::Destruction, 4,
     {{'F', 0}, {'D', 1}, {'D', 1}, {'E', 2}, {'D', 2}, {'D', 3}}, false, {0, 3, 2, 1}, ".ddd", "You won!", true},
    {"EliminationIgnoresRepeats", RaceType::Elimination, 4, {{'E', 1}, {'E', 1}, {'F', 0}, {'E', 2}, {'E', 3}}, false,
     {0, 3, 2, 1}, "....", "All opponents\nEliminated!", true},
    // Quitting: the others are estimated, the player is cancelled and the race counts as lost.
    {"QuitClassic", RaceType::Classic, 4, {{'F', 1}}, true, {1, 2, 3, 0}, "...c", "Race finished!", false},
    {"QuitDuel", RaceType::Duel, 2, {}, true, {1, 0}, ".c", "Race finished!", false},
    {"QuitCheckpointRun", RaceType::Checkpoints, 1, {}, true, {0}, "c", "Race finished!", false},
    // Where places fill from the last one up, the quitting player takes the worst free place.
    {"QuitDestruction", RaceType::Destruction, 4, {}, true, {3, 2, 1, 0}, "...c", "Race finished!", false},
    {"QuitDestructionAfterAWreck", RaceType::Destruction, 4, {{'D', 1}}, true, {3, 2, 0, 1}, "..cd",
     "Race finished!", false},
    {"QuitElimination", RaceType::Elimination, 4, {{'E', 1}}, true, {3, 2, 0, 1}, "..c.", "Race finished!", false},
};

// Test names may hold letters, digits and underscores and must be unique, so the name field of a
// new case has to keep to that.
INSTANTIATE_TEST_SUITE_P(EveryRaceType, RaceRulesTest, ::testing::ValuesIn(kRuleCases),
                         [](const auto& info) { return std::string(info.param.name); });

class RaceEndTest : public ScriptedRaceTest {};

// With the first finish at 0 s and the second at 2 s, the race is due to end at 5 s. It is checked
// at 4 s, when the first delay alone would have run out, and again at 5.1 s.
TEST_F(RaceEndTest, ALaterFinisherRestartsTheFinishDelayButCountsTheGameOnce) {
  BuildRace(RaceType::Classic, 2);
  EventProbe finished;
  finished.Listen(Game().finished);
  StartRace();
  Game().RacerFinished(0, Timer::time);
  Seconds(2.0f);
  Game().RacerFinished(1, Timer::time);
  Seconds(2.0f);
  EXPECT_FALSE(Race().isFinished) << "3 s count from the second finish";
  Seconds(1.1f);
  EXPECT_TRUE(Race().isFinished);
  // Two finishes raise the event twice, while the game counter and the balance below each move by
  // one.
  EXPECT_EQ(finished.Count(), 2u);
  EXPECT_EQ(SessionInfo::GameCounter(), 1);
  EXPECT_EQ(SessionInfo::GameBalance(), 1);
}

TEST_F(RaceEndTest, TheFinishHandsThePlayersCarOverAndStopsDamage) {
  BuildRace(RaceType::Classic, 3);
  StartRace();
  // Asserted first, so that the false value after the finish proves a change.
  ASSERT_TRUE(CarOf(0).isPlayer);
  Game().RacerFinished(0, Timer::time);
  EXPECT_FALSE(CarOf(0).isPlayer);
  // Damage stops for the whole field, including the two cars that are still racing.
  for (int id = 0; id < 3; ++id) EXPECT_FALSE(CarOf(id).canReceiveDamage) << id;
  EXPECT_TRUE(Ui().raceFinished);
}

TEST_F(RaceEndTest, ADestroyedCarIsWreckedAndStaysDestroyed) {
  BuildRace(RaceType::Destruction, 4);
  StartRace();
  Game().CarDestroyed(CarOf(2));
  EXPECT_TRUE(CarOf(2).IsWrecked());
  // The first wreck of four cars takes the last place, index 3.
  EXPECT_EQ(Race().racerResults[3].racerID, 2);
  EXPECT_TRUE(Race().racerResults[3].destroyed);
  EXPECT_FALSE(Ui().raceFinished) << "the race goes on for the player";
}

TEST_F(RaceEndTest, NoticesAfterTheRaceIsOverAreIgnored) {
  BuildRace(RaceType::Classic, 4);
  StartRace();
  Ui().PauseAction();
  Ui().MenuAction();
  const std::vector<int> places = Places();
  Game().RacerFinished(1, Timer::time);
  Game().RacerFinished(0, Timer::time);
  EXPECT_EQ(Places(), places);
  // The player's late finish does not clear the cancelled mark that quitting set.
  EXPECT_EQ(Flags(), "...c");
}

// A race type for each direction of filling, with the place expected once the table is full.
struct BoundsCase {
  RaceType type;
  int next;
};

class PlaceBoundsTest : public ScriptedRaceTest, public ::testing::WithParamInterface<BoundsCase> {};

// Two racers leave places 0 and 1. Counting up would reach 2 and must stay at 1; counting down
// would reach -1 and must stay at 0.
TEST_P(PlaceBoundsTest, PlacesNeverLeaveTheTable) {
  BuildRace(GetParam().type, 2);
  Frames(1);
  // With every racer placed the next place would lie past the last or before the first.
  Track().SetRacerFinished(0);
  Track().SetRacerFinished(1);
  EXPECT_EQ(Track().GetNextFinishPosition(), GetParam().next);
  EXPECT_EQ(Track().GetLastFinishPosition(), 0);
}

INSTANTIATE_TEST_SUITE_P(BothDirections, PlaceBoundsTest,
                         ::testing::Values(BoundsCase{RaceType::Classic, 1}, BoundsCase{RaceType::Elimination, 0}));

// Both racers collect the same amounts, so counting the opponent's as well would give 68 gold and
// 20 experience.
TEST_F(RaceEndTest, GoldAndExperiencePickupsCountForThePlayerOnly) {
  BuildRace(RaceType::Classic, 2);
  StartRace();
  Game().RacerUsedGoldBonus(0, 34);
  Game().RacerUsedGoldBonus(1, 34);
  Game().RacerUsedExpBonus(0, 10);
  Game().RacerUsedExpBonus(1, 10);
  EXPECT_EQ(Race().GoldAcquiredByPlayer(), 34);
  EXPECT_EQ(Race().ExpAcquiredByPlayer(), 10);
}

TEST_F(RaceEndTest, TheBackKeyPausesAndResumesUntilTheFinish) {
  BuildRace(RaceType::Classic, 2);
  Frames(1);
  Game().EscapeButtonAction();
  EXPECT_TRUE(Game().isPaused) << "back during the countdown pauses";
  Game().EscapeButtonAction();
  EXPECT_FALSE(Game().isPaused);
  Seconds(GameController::startDelay);
  Game().RacerFinished(0, Timer::time);
  Game().EscapeButtonAction();
  EXPECT_FALSE(Game().isPaused) << "after the finish back does nothing";
}

}  // namespace
}  // namespace race_test
