/*
 * Puts the development track's start, bonus, traffic and checkpoint layouts on an oval loop and
 * checks what the track controller makes of them. The tests fill the fixture's map first and then
 * call Build, which sets up the track that Track() returns. Tests that need layout resources skip
 * themselves when those cannot be loaded. The last test instead hangs its own path pieces on a
 * built track and calls Init again.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/resources/object_template.h"
#include "platform/resources/resources.h"
#include "racing/track/checkpoint_set.h"
#include "racing/track/track_bonus_placement.h"
#include "racing/track/track_bonus_set.h"
#include "racing/track/track_controller.h"
#include "racing/track/track_moving_object.h"
#include "racing/track/track_moving_object_set.h"
#include "racing/track/track_path.h"
#include "racing/track/track_paths.h"
#include "racing/track/track_start_set.h"
#include "track_content_test_support.h"

namespace track_test {
namespace {

// The development track's layouts, set up on a loop of points round the same ground.
class TrackSetupTest : public ContentTest {
 protected:
  // The oval is centred on (60, 45) with radii 70 and 50 at height 1, its 24 points 15 degrees
  // apart. Point 0 is (130, 1, 45) and point 6 is (60, 1, 95); neighbours lie roughly 13 to 18
  // units apart, the closing pair included.
  static std::vector<engine::Vector3> Loop() {
    std::vector<engine::Vector3> loop;
    for (int i = 0; i < 24; ++i) {
      const float a = static_cast<float>(i) * 6.2831853f / 24.0f;
      loop.emplace_back(60.0f + 70.0f * std::cos(a), 1.0f, 45.0f + 50.0f * std::sin(a));
    }
    return loop;
  }
  static bool HasLayout(const std::string& path) {
    return engine::Resources::TryLoad<engine::ObjectTemplate>(path) != nullptr;
  }
  // Compares squared distances, which order the points as true distances do. The strict comparison
  // keeps the lower index on a tie, and an empty chain gives 0.
  int Nearest(const engine::Vector3& p) const {
    int nearest = 0;
    float best = std::numeric_limits<float>::infinity();
    for (int i = 0; i < Track().PointCount(); ++i) {
      const float d = engine::math::SqrMagnitude(p - Track().points[static_cast<size_t>(i)]->transform().Position());
      if (d < best) {
        best = d;
        nearest = i;
      }
    }
    return nearest;
  }
};

TEST_F(TrackSetupTest, LayoutsOfTheMapArePlacedOnTheTrack) {
  if (!HasLayout("TrackLayouts/StartPositions/TrackTest_start") || !HasLayout("TrackLayouts/BonusSets/TrackTest_bonus") ||
      !HasLayout("TrackLayouts/MovingObjects/TrackTest_traffic")) {
    GTEST_SKIP() << "the development track's layouts are not there";
  }
  map.startSetTemplateName = "TrackTest_start";
  map.bonusSet.bonusSetTemplateName = "TrackTest_bonus";
  map.bonusSet.goldBonus.amount = 100;
  map.movingObjectSetTemplateName = "TrackTest_traffic";
  Build({.racers = 3, .points = Loop()});

  // The chain starts at the point nearest to the start line.
  ASSERT_NE(Track().GetStartSet(), nullptr);
  ASSERT_TRUE(Track().GetStartSet()->startPoint);
  EXPECT_EQ(Nearest(Track().GetStartSet()->startPoint->transform().Position()), 0);

  TrackBonusSet* bonus = Track().GetBonusSet();
  ASSERT_NE(bonus, nullptr);
  // The expected amount is worked out from the map's 100 and the number of gold placements, so the
  // list must hold something before its first entry is read.
  ASSERT_FALSE(bonus->goldPlacements.empty());
  EXPECT_EQ(bonus->goldPlacements[0]->amount,
            TrackBonusSet::AmountPerPickup(100, static_cast<int>(bonus->goldPlacements.size())));
  for (const auto& placement : bonus->AllPlacements()) EXPECT_TRUE(placement->IsInitialized());

  ASSERT_FALSE(Track().Traffic().empty());
  for (const auto& vehicle : Track().Traffic()) {
    ASSERT_TRUE(vehicle);
    EXPECT_GE(vehicle->currentPointNum, 0);
    EXPECT_LT(vehicle->currentPointNum, Track().PointCount());
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(TrackSetupTest, TooFewPointsMeansNoTraffic) {
  // Without the layout the traffic list would be empty whatever the number of points, and the test
  // would prove nothing.
  if (!HasLayout("TrackLayouts/MovingObjects/TrackTest_traffic")) GTEST_SKIP() << "no traffic layout";
  map.movingObjectSetTemplateName = "TrackTest_traffic";
  Build({.racers = 1, .points = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}}});
  EXPECT_TRUE(Track().Traffic().empty());
}

TEST_F(TrackSetupTest, CheckpointRunBuildsItsSet) {
  if (!HasLayout("TrackLayouts/Checkpoints/TrackTest_checkpoints")) GTEST_SKIP() << "no checkpoint layout";
  map.checkpointsTemplateName = "TrackTest_checkpoints";
  map.checkpointTimeout = 30;
  Build({.racers = 1, .type = RaceType::Checkpoints, .points = Loop()});
  ASSERT_TRUE(Track().IsCheckpointRace());
  ASSERT_NE(Track().GetCheckpointSet(), nullptr);
  EXPECT_EQ(Track().GetTotalCheckpoints(), Track().GetCheckpointSet()->CheckpointCount());
  EXPECT_GT(Track().GetTotalCheckpoints(), 0);
  EXPECT_EQ(Track().GetSuccessfulCheckpoints(), 0);
  // The time limit runs from the release of the cars.
  Frames(1);
  // IsInvoking tells whether the call is waiting to run. It must not be queued during the
  // countdown; 0.1 s after the release it must be, and with a limit of 30 it has not run yet.
  EXPECT_FALSE(Track().GetCheckpointSet()->IsInvoking("RaceTimedOut"));
  Seconds(GameController::startDelay + 0.1f);
  EXPECT_TRUE(Track().GetCheckpointSet()->IsInvoking("RaceTimedOut"));
}

TEST_F(TrackSetupTest, MissingLayoutsAreReportedAndTheRaceGoesOn) {
  map.startSetTemplateName = "NoSuchStart";
  map.bonusSet.bonusSetTemplateName = "NoSuchBonus";
  map.movingObjectSetTemplateName = "NoSuchTraffic";
  map.checkpointsTemplateName = "NoSuchGates";
  Build({.racers = 1, .type = RaceType::Checkpoints, .points = Loop()});
  EXPECT_GE(log.Count(engine::LogLevel::Error), 4u);
  EXPECT_EQ(Track().GetStartSet(), nullptr);
  EXPECT_EQ(Track().GetBonusSet(), nullptr);
  EXPECT_TRUE(Track().Traffic().empty());
  // A checkpoint race was asked for, but without a checkpoint set the track does not count as one
  // and its total stays 0.
  EXPECT_FALSE(Track().IsCheckpointRace());
  EXPECT_EQ(Track().GetTotalCheckpoints(), 0);
  EXPECT_EQ(Track().PointCount(), 24);
  // Without a start set the authored first point starts the chain.
  EXPECT_EQ(Track().points[0]->Name(), "P0");
  Frames(10);
}

}  // namespace
}  // namespace track_test

namespace track_test {
namespace {

TEST_F(ContentTest, PathPiecesWithoutVariantsLeaveAnEmptyChainAndAClearLine) {
  Build({.racers = 2});
  TrackPaths* paths = engine::GameObject::Create("Paths")->AddComponent<TrackPaths>();
  for (int piece = 0; piece < 2; ++piece) {
    TrackPath* path = engine::GameObject::Create(engine::Str("Piece", piece))->AddComponent<TrackPath>();
    for (int i = 0; i < 3; ++i) path->points.emplace_back(engine::GameObject::Create(engine::Str("Q", piece, i)));
    paths->paths.emplace_back(path);
  }
  Track().paths.Reset(paths);
  // The pieces were attached after Build, so Init has to run again to read them. Their six points
  // are not enough by themselves: with no variant to order the pieces, the chain stays empty.
  Track().Init();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[Track] No path variant to build the racing line from"));
  EXPECT_EQ(Track().PointCount(), 0);
  EXPECT_FALSE(Track().CanReset());
  EXPECT_EQ(Track().GetNearestPoint(engine::Vector3(0.0f)), nullptr);
  Frames(5);
}

}  // namespace
}  // namespace track_test
