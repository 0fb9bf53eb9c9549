/*
 * Drives racers round a square loop by placing them on points and running one frame per step, then
 * reads back laps, lap times, ranks, the wrong-way warning and the results of a forced finish. The
 * race clock is set by hand, which makes lap times exact. BuildLoop must come first in the loop
 * tests, because it stores the points that the driving helpers look up. Point indexes here are
 * those of the authored loop, with the start line at point 0.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "track_test_support.h"

namespace track_test {
namespace {

constexpr int kPoints = 16;

class TrackProgressTest : public TrackTest {
 protected:
  TrackController& BuildLoop(RaceType type, int racers, int laps) {
    // Kept in the fixture because Point reads it on each later step.
    loop = SquareLoop(kPoints);
    return Build(type, racers, laps, loop);
  }
  // Adding the count before the remainder lets -1 mean the last point: (-1 + 16) % 16 = 15. It
  // holds for indexes down to -16.
  engine::Vector3 Point(int index) const { return loop[static_cast<size_t>((index + kPoints) % kPoints)]; }
  // One step of the racer onto the given point of the authored chain.
  void StepTo(int id, int index) {
    MoveTo(id, Point(index));
    Frame();
  }
  // From point 0 once round, crossing the line at `endTime`.
  void DriveLap(int id, float endTime) {
    // Stops at the last point, so that the clock can be set just before the step over the line and
    // the crossing is stamped with endTime. The racer is expected to stand on point 0 beforehand.
    for (int i = 1; i < kPoints; ++i) StepTo(id, i);
    Timer::time = endTime;
    StepTo(id, 0);
  }
  // Counts the log lines written so far that contain the warning. The number does not go down when
  // the warning is hidden, so tests compare totals.
  size_t WrongWayShows() const {
    const std::vector<testing_support::LogCapture::Line> lines = log.Lines();
    return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [](const auto& line) {
      return line.text.find("Wrong way!") != std::string::npos;
    }));
  }
  const TrackController::RacerData& Racer(int id) const { return track->racerDatas[static_cast<size_t>(id)]; }

  std::vector<engine::Vector3> loop;
};

TEST_F(TrackProgressTest, StartBehindTheLineCountsTheStartCrossingAsLapZeroWithoutWarning) {
  BuildLoop(RaceType::Classic, 1, 3);
  // Between the last point and the line: nearer to the last point than to the first.
  MoveTo(0, engine::Vector3(0, 0, 6));
  Frame();
  EXPECT_EQ(Racer(0).CurrentLap(), -1);
  EXPECT_EQ(Racer(0).pointIndex, kPoints - 1);
  // Before the first crossing the running index lies one lap below the point index: 15 - 16 = -1.
  EXPECT_EQ(Racer(0).totalPointIndex, -1);
  Timer::time = 2;
  StepTo(0, 0);
  EXPECT_EQ(Racer(0).CurrentLap(), 0);
  EXPECT_EQ(Racer(0).displayLap, 0);
  // The start crossing at time 2 ends no lap, so no time is recorded for it.
  EXPECT_FLOAT_EQ(Racer(0).GetTotalTime(), 0.0f);
  EXPECT_EQ(WrongWayShows(), 0u);
  EXPECT_FALSE(track->IsWrongWayShown());

  // The start crossing plus three full laps; the first lap's time runs from the race start.
  DriveLap(0, 12);
  DriveLap(0, 20);
  DriveLap(0, 33);
  EXPECT_EQ(Racer(0).CurrentLap(), 3);
  EXPECT_EQ(Racer(0).displayLap, 3);
  // Each time is the difference between crossings: 12 - 0, 20 - 12 and 33 - 20. The first is 12
  // and not 10, because the crossing at 2 does not start the lap clock.
  EXPECT_EQ(Racer(0).lapTimes, (std::vector<float>{12, 8, 13}));
  EXPECT_FLOAT_EQ(Racer(0).GetTotalTime(), 33.0f);
  EXPECT_FLOAT_EQ(track->GetRacerProgress(0), 1.0f);
}

TEST_F(TrackProgressTest, BackAndForthOverTheLineTimesTheLapOnce) {
  BuildLoop(RaceType::Classic, 1, 3);
  DriveLap(0, 30);
  ASSERT_EQ(Racer(0).CurrentLap(), 1);
  std::vector<int> laps;
  for (int pass = 0; pass < 2; ++pass) {
    // Moves the clock on before crossing again, so a lap timed a second time would no longer read
    // 30.
    Timer::time += 5;
    StepTo(0, kPoints - 1);
    laps.push_back(Racer(0).CurrentLap());
    StepTo(0, 0);
    laps.push_back(Racer(0).CurrentLap());
  }
  // The current lap follows the racer back and forth, while the displayed lap and the recorded
  // time below keep what was reached first.
  EXPECT_EQ(laps, (std::vector<int>{0, 1, 0, 1}));
  EXPECT_EQ(Racer(0).displayLap, 1);
  EXPECT_EQ(Racer(0).lapTimes, (std::vector<float>{30, 0, 0}));
  EXPECT_EQ(Racer(0).NextLap(), 2);
  // Reversing twice more over the line never drops below one lap under the best.
  StepTo(0, kPoints - 1);
  StepTo(0, kPoints - 2);
  // Goes on backwards round the whole loop to the line, so the next step back crosses it a second
  // time. Plain counting would give lap -1, but the best lap was 1, so the floor is 0.
  for (int i = kPoints - 3; i >= 0; --i) StepTo(0, i);
  StepTo(0, kPoints - 1);
  EXPECT_EQ(Racer(0).CurrentLap(), 0);
}

struct BestLapRow {
  std::vector<float> laps;
  // One entry per lap: the best time as it stands once that lap is done.
  std::vector<float> bestAfterEach;
};

class BestLapTest : public TrackProgressTest, public testing::WithParamInterface<BestLapRow> {};

TEST_P(BestLapTest, BestLapIsTheLapNotSlowerThanAnyEarlier) {
  const BestLapRow& row = GetParam();
  BuildLoop(RaceType::Classic, 1, static_cast<int>(row.laps.size()));
  float end = 0;
  std::vector<float> best;
  for (float lap : row.laps) {
    // DriveLap takes the time of the crossing, not a duration, so the laps are summed: 45, 40, 40
    // cross at 45, 85 and 125.
    end += lap;
    DriveLap(0, end);
    best.push_back(Racer(0).bestLapTime);
  }
  EXPECT_EQ(best, row.bestAfterEach);
  EXPECT_EQ(Racer(0).lapTimes, row.laps);
}

// The rows cover a repeated best, a best set on the first lap and then missed, and an improvement
// followed by a slower lap: 50, 45, 47 leaves 45.
INSTANTIATE_TEST_SUITE_P(Rows, BestLapTest,
                         testing::Values(BestLapRow{{45, 40, 40}, {45, 40, 40}},
                                         BestLapRow{{40, 45, 50}, {40, 40, 40}},
                                         BestLapRow{{50, 45, 47}, {50, 45, 45}},
                                         BestLapRow{{30}, {30}}));

struct WrongWayRow {
  RaceType type;
  int backSteps;
  // Total number of times the warning was raised during the backward run, while shownAfter tells
  // whether it is still up at the end.
  size_t shows;
  bool shownAfter;
};

class WrongWayTest : public TrackProgressTest, public testing::WithParamInterface<WrongWayRow> {};

TEST_P(WrongWayTest, BackwardStepsShowTheWarningFromTheSecondToTheTenth) {
  const WrongWayRow& row = GetParam();
  BuildLoop(row.type, 1, 3);
  // Start well into the lap so that the backward run stays on the chain's numbering.
  for (int i = 1; i <= 14; ++i) StepTo(0, i);
  ASSERT_EQ(WrongWayShows(), 0u);
  // Even 13 steps end on point 1, so the run never crosses the start line.
  for (int step = 1; step <= row.backSteps; ++step) StepTo(0, 14 - step);
  EXPECT_EQ(WrongWayShows(), row.shows);
  EXPECT_EQ(track->IsWrongWayShown(), row.shownAfter);
  // One forward step hides it and restarts the count: the next single backward step shows nothing.
  StepTo(0, 14 - row.backSteps + 1);
  EXPECT_FALSE(track->IsWrongWayShown());
  // The total must stay as it was: after the forward step a lone step back counts as the first
  // again, and the first is tolerated.
  StepTo(0, 14 - row.backSteps);
  EXPECT_EQ(WrongWayShows(), row.shows);
}

// One step back shows nothing, the second raises the warning, and ten steps give 9 shows. The
// eleventh adds none although the warning stays up, and by the thirteenth there has been one more.
// A checkpoint race never shows it in these steps.
INSTANTIATE_TEST_SUITE_P(Rows, WrongWayTest,
                         testing::Values(WrongWayRow{RaceType::Classic, 1, 0, false},
                                         WrongWayRow{RaceType::Classic, 2, 1, true},
                                         WrongWayRow{RaceType::Classic, 10, 9, true},
                                         WrongWayRow{RaceType::Classic, 11, 9, true},
                                         WrongWayRow{RaceType::Classic, 13, 10, true},
                                         WrongWayRow{RaceType::Checkpoints, 13, 0, false}));

struct RankRow {
  std::vector<int> pointOf;  // per racer: the authored point it drives to
  std::vector<int> ranks;    // per racer
};

class RankingTest : public TrackProgressTest, public testing::WithParamInterface<RankRow> {};

TEST_P(RankingTest, RanksByProgressThenByRacerIdOnTies) {
  const RankRow& row = GetParam();
  const int racers = static_cast<int>(row.pointOf.size());
  BuildLoop(RaceType::Classic, racers, 3);
  // The racers drive one after another, not side by side, so the ranks must depend on where they
  // stand and not on who arrived first.
  for (int id = 0; id < racers; ++id) {
    for (int i = 1; i <= row.pointOf[static_cast<size_t>(id)]; ++i) {
      StepTo(id, i);
    }
  }
  // Rank on the next fifth frame from here, whatever the count stood at.
  for (int f = 0; f < TrackController::positionUpdateInterval; ++f) Frame();
  std::vector<int> ranks;
  for (int id = 0; id < racers; ++id) ranks.push_back(track->GetRacerPosition(id));
  EXPECT_EQ(ranks, row.ranks);
}

// Ranks count from 0. With points 3, 5, 3, 1, racer 1 leads; racers 0 and 2 tie on 3 and the lower
// id goes ahead, giving ranks 1, 0, 2, 3.
INSTANTIATE_TEST_SUITE_P(Rows, RankingTest,
                         testing::Values(RankRow{{0, 0, 0}, {0, 1, 2}},
                                         RankRow{{3, 5, 3, 1}, {1, 0, 2, 3}},
                                         RankRow{{2, 2, 7, 2}, {1, 2, 0, 3}}));

TEST_F(TrackProgressTest, RankingWaitsForEveryFifthFrame) {
  BuildLoop(RaceType::Classic, 2, 3);
  MoveTo(0, Point(0));
  MoveTo(1, Point(0));
  // Runs one full interval, so that the frames counted after the overtake start right behind a
  // ranking.
  for (int f = 0; f < 5; ++f) Frame();
  ASSERT_EQ(track->GetRacerPosition(1), 1);
  MoveTo(1, Point(1));
  std::vector<int> ranksOfRacer1;
  for (int f = 0; f < 5; ++f) {
    Frame();
    ranksOfRacer1.push_back(track->GetRacerPosition(1));
  }
  // Racer 1 is ahead from the first of these frames, but its rank changes from 1 to 0 only on the
  // fifth.
  EXPECT_EQ(ranksOfRacer1, (std::vector<int>{1, 1, 1, 1, 0}));
}

TEST_F(TrackProgressTest, ForcedEndOfAClassicRaceEstimatesInIdOrderAndCancelsThePlayerLast) {
  BuildLoop(RaceType::Classic, 4, 2);
  track->ForceFinishRace();
  const RaceData& race = *RaceData::current;
  std::vector<int> places;
  for (const RaceResult& result : race.racerResults) places.push_back(result.racerID);
  // Nobody has finished, so the other racers get estimated times in id order, and racer 0, the
  // player, is placed last as cancelled.
  EXPECT_EQ(places, (std::vector<int>{1, 2, 3, 0}));
  EXPECT_TRUE(race.racerResults[3].cancelled);
  // 16 points 10 apart: 160 long, times 1.6, at 40 a second, two laps.
  const float first = 256.0f / 40.0f * 2.0f;
  EXPECT_FLOAT_EQ(track->GetTotalTimeForRacer(1), first);
  EXPECT_FLOAT_EQ(race.racerResults[0].time, first);
  const float second = track->GetTotalTimeForRacer(2);
  // The gap to the racer before is accepted anywhere from 1 to 5 seconds, which puts this time
  // between 13.8 and 17.8.
  EXPECT_GE(second, first + 1.0f);
  EXPECT_LE(second, first + 5.0f);
  EXPECT_GE(track->GetTotalTimeForRacer(3), second + 1.0f);
  // The cancelled player counts as finished too.
  EXPECT_EQ(track->FinishedRacerCount(), 4);
}

TEST_F(TrackProgressTest, ForcedEndOfAnEliminationRaceCancelsTheRunningPlayerInTheWorstPlace) {
  BuildLoop(RaceType::Elimination, 4, 1);
  track->ForceFinishRace();
  const RaceData& race = *RaceData::current;
  std::vector<int> places;
  for (const RaceResult& result : race.racerResults) places.push_back(result.racerID);
  // Here the highest id takes the best place, the reverse of the classic order, and a better place
  // means a longer time: racer 3 gets 90 seconds, racer 1 gets 30.
  EXPECT_EQ(places, (std::vector<int>{3, 2, 1, 0}));
  EXPECT_TRUE(race.racerResults[3].cancelled);
  EXPECT_FLOAT_EQ(track->GetTotalTimeForRacer(1), 30.0f);
  EXPECT_FLOAT_EQ(track->GetTotalTimeForRacer(2), 60.0f);
  EXPECT_FLOAT_EQ(track->GetTotalTimeForRacer(3), 90.0f);
}

TEST_F(TrackProgressTest, ForcedEndAfterAFinishBuildsOnTheWorstTime) {
  BuildLoop(RaceType::Classic, 3, 1);
  DriveLap(1, 50);
  // The place and the time are taken and stored before the racer is marked as finished.
  RaceData::current->SetResult(1, track->GetNextFinishPosition(), track->GetTotalTimeForRacer(1));
  track->SetRacerFinished(1);
  track->ForceFinishRace();
  const float estimate = track->GetTotalTimeForRacer(2);
  // The estimate starts from the worst recorded time, 50, plus a gap of 1 to 5 seconds, and not
  // from the length of the track.
  EXPECT_GE(estimate, 51.0f);
  EXPECT_LE(estimate, 55.0f);
  // The real finisher keeps place 0, the estimated racer follows, and the player comes last.
  EXPECT_EQ(RaceData::current->racerResults[1].racerID, 2);
  EXPECT_EQ(RaceData::current->racerResults[2].racerID, 0);
}

TEST_F(TrackProgressTest, FewPointsMeanNoProgress) {
  // Three points are too few for a track: the racer moves onto point 1, yet its index is still 0
  // after ten frames and no reset is offered.
  Build(RaceType::Classic, 1, 3, {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}});
  MoveTo(0, {10, 0, 0});
  for (int f = 0; f < 10; ++f) Frame();
  EXPECT_FALSE(track->CanReset());
  EXPECT_EQ(Racer(0).pointIndex, 0);
}

}  // namespace
}  // namespace track_test
