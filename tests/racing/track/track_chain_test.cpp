/*
 * Checks how the ordered list of track points comes about: turning a chain to its start index,
 * joining the pieces of a path variant, dropping repeated points and turning points toward their
 * successors. Points carry short names and Names flattens a list into one string, so an
 * expectation reads as the order of travel. The fixture builds three pieces by hand, and some
 * tests pass them on to a track controller to see both stages together. The last test builds the
 * same kind of data from scene JSON, including a malformed variant.
 */
#include <string>
#include <vector>

#include "platform/app/register_types.h"
#include "platform/resources/object_template.h"
#include "racing/track/register_types.h"
#include "racing/track/track_path.h"
#include "racing/track/track_paths.h"
#include "track_test_support.h"

namespace track_test {
namespace {

// Points along a row at height `row`, 1 apart.
std::vector<engine::Ref<engine::GameObject>> NamedPoints(int count, const std::string& prefix, float row = 0) {
  std::vector<engine::Ref<engine::GameObject>> points;
  for (int i = 0; i < count; ++i) {
    // The name is the prefix plus the index: "c" with count 3 gives c0, c1 and c2, and an empty
    // prefix gives bare numbers.
    engine::GameObject* point = engine::GameObject::Create(prefix + std::to_string(i));
    point->transform().SetPosition(engine::Vector3(static_cast<float>(i), 0, row));
    points.emplace_back(point);
  }
  return points;
}

std::string Names(const std::vector<engine::Ref<engine::GameObject>>& points) {
  std::string names;
  // The separator goes in front of later names only, so there is no trailing space and an empty
  // list gives an empty string.
  for (const engine::Ref<engine::GameObject>& point : points) names += (names.empty() ? "" : " ") + point->Name();
  return names;
}

struct ReorderRow {
  int count;
  int start;
  bool backwards;
  std::vector<int> order;
};

class ReorderTest : public TrackTest, public testing::WithParamInterface<ReorderRow> {};

TEST_P(ReorderTest, ChainTurnsAtTheStartIndex) {
  const ReorderRow& row = GetParam();
  const std::vector<engine::Ref<engine::GameObject>> chain = NamedPoints(row.count, "");
  std::string expected;
  // Joined in the same way as Names does it, so the two strings can be compared directly.
  for (int index : row.order) expected += (expected.empty() ? "" : " ") + std::to_string(index);
  EXPECT_EQ(Names(TrackController::ReorderChain(chain, row.start, row.backwards)), expected);
}

// The start point stays first in both directions: 6 points from 2 run 2 3 4 5 0 1 forwards, and 5
// points from 0 run 0 4 3 2 1 backwards. The last two rows show that a start index outside the
// chain is clamped, not wrapped: 9 of 4 points becomes 3, where wrapping would give 1, and -2
// becomes 0.
INSTANTIATE_TEST_SUITE_P(
    Rows, ReorderTest,
    testing::Values(ReorderRow{20, 5, true, {5, 4, 3, 2, 1, 0, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6}},
                    ReorderRow{6, 2, false, {2, 3, 4, 5, 0, 1}},
                    ReorderRow{5, 0, true, {0, 4, 3, 2, 1}},
                    ReorderRow{5, 0, false, {0, 1, 2, 3, 4}},
                    ReorderRow{4, 9, false, {3, 0, 1, 2}},
                    ReorderRow{4, -2, true, {0, 3, 2, 1}}));

// Three pieces with their own points and roads, and two extra barriers.
class TrackPathsTest : public TrackTest {
 protected:
  void SetUp() override {
    TrackTest::SetUp();
    paths = engine::GameObject::Create("Paths")->AddComponent<TrackPaths>();
    float row = 0;
    for (const char* name : {"a", "b", "c"}) {
      TrackPath* piece = engine::GameObject::Create(std::string("Piece") + name)->AddComponent<TrackPath>();
      // The road is an object apart from the points. It is what gets switched on and off, while
      // the points stay available for the chain.
      piece->path.Reset(engine::GameObject::Create(std::string("Road") + name));
      piece->points = NamedPoints(3, name, row);
      // Keeps the pieces 10 apart, so no point of one lies on a point of another; the controller
      // drops a point that repeats its neighbour.
      row += 10;
      paths->paths.emplace_back(piece);
    }
    for (const char* name : {"Barrier0", "Barrier1"}) paths->extraColliders.emplace_back(engine::GameObject::Create(name));
    // A variant starts with its pieces as number and reverse flag, followed by the barriers it
    // switches on. Piece numbers count from 1 but barrier indexes count from 0: in the second
    // variant, 3 is piece c and the barrier entry 1 is Barrier1.
    paths->pathVariants = {
        {{{1, false}, {2, false}}, {}, {}},
        {{{3, true}, {1, false}}, {1}, {}},
    };
  }
  bool RoadOn(int piece) const { return paths->paths[static_cast<size_t>(piece)]->path->ActiveSelf(); }
  bool BarrierOn(int index) const { return paths->extraColliders[static_cast<size_t>(index)]->ActiveSelf(); }

  TrackPaths* paths = nullptr;
};

TEST_F(TrackPathsTest, VariantChainsItsPiecesInOrderAndSwitchesTheRest) {
  // Piece 3 reversed gives c2 c1 c0, then piece 1 forwards gives a0 a1 a2. Piece b is not named,
  // so its road goes off below.
  EXPECT_EQ(Names(paths->Setup(1)), "c2 c1 c0 a0 a1 a2");
  EXPECT_EQ(paths->currentVariant, 1);
  EXPECT_TRUE(RoadOn(0));
  EXPECT_FALSE(RoadOn(1));
  EXPECT_TRUE(RoadOn(2));
  // Once a variant names a barrier, those it does not name are switched off.
  EXPECT_FALSE(BarrierOn(0));
  EXPECT_TRUE(BarrierOn(1));
}

TEST_F(TrackPathsTest, VariantIndexIsClampedAndAnEmptyColliderListLeavesThemAlone) {
  // Puts the two barriers in different states, so that switching both on or both off would show
  // up. The first variant names none and must leave one on and one off.
  paths->extraColliders[1]->SetActive(false);
  EXPECT_EQ(Names(paths->Setup(-4)), "a0 a1 a2 b0 b1 b2");
  EXPECT_EQ(paths->currentVariant, 0);
  EXPECT_FALSE(RoadOn(2));
  EXPECT_TRUE(BarrierOn(0));
  EXPECT_FALSE(BarrierOn(1));
  // A second Setup replaces the earlier result: the chain starts afresh and the current variant
  // changes from 0 to 1.
  EXPECT_EQ(Names(paths->Setup(7)), "c2 c1 c0 a0 a1 a2");
  EXPECT_EQ(paths->currentVariant, 1);
}

TEST_F(TrackPathsTest, BadPieceIndexIsSkippedWithAWarning) {
  // Numbers count from 1, so 0 lies below the range and 9 above it. Neither adds points, and piece
  // 2 between them is still used.
  paths->pathVariants = {{{{0, false}, {2, false}, {9, true}}, {}, {}}};
  EXPECT_EQ(Names(paths->Setup(0)), "b0 b1 b2");
  // The warning gives the piece number as authored, which lets the bad entry be found in the data.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[Track] Path variant 0 names no piece 9"));
}

TEST_F(TrackPathsTest, SinglePieceIsTheChainAndNothingIsSwitched) {
  paths->paths.resize(1);
  // The road is switched off beforehand, so that a Setup which turned it on would be noticed.
  paths->paths[0]->path->SetActive(false);
  // Variant 1 names pieces 3 and 1, but with a single piece the variants play no part and its
  // points come back in their own order.
  EXPECT_EQ(Names(paths->Setup(1)), "a0 a1 a2");
  EXPECT_FALSE(RoadOn(0));
}

TEST_F(TrackPathsTest, TrackControllerTakesTheMapVariantDrivenInReverse) {
  // The map choices have to be set before Init, which assembles the chain from them.
  map.pathVariant = 1;
  map.isReverse = true;
  RaceData::current = std::make_unique<RaceData>(1);
  RaceData::current->map = &map;
  TrackController* controller = engine::GameObject::Create("Track")->AddComponent<TrackController>();
  // Reversal by the map applies to the whole assembled chain, on top of the reversal of single
  // pieces. Piece c is reversed twice and so ends up in its own order, c0 c1, with c2 first
  // because it is the start.
  controller->paths.Reset(paths);
  controller->Init();
  // The assembled c2 c1 c0 a0 a1 a2, driven backwards from its first point.
  EXPECT_EQ(Names(controller->points), "c2 a2 a1 a0 c0 c1");
  EXPECT_EQ(controller->GetCurrentPathVariant(), 1);
  EXPECT_EQ(controller->PointCount(), 6);
  EXPECT_TRUE(controller->CanReset());
}

TEST_F(TrackPathsTest, DebugPointsSwitchEveryPieceOff) {
  RaceData::current = std::make_unique<RaceData>(1);
  RaceData::current->map = &map;
  TrackController* controller = engine::GameObject::Create("Track")->AddComponent<TrackController>();
  controller->paths.Reset(paths);
  // With this flag the controller keeps the points given to it and builds no chain from the
  // pieces, so their roads are switched off.
  controller->useDebugPoints = true;
  controller->points = NamedPoints(4, "d");
  controller->Init();
  EXPECT_EQ(Names(controller->points), "d0 d1 d2 d3");
  EXPECT_FALSE(RoadOn(0));
  EXPECT_FALSE(RoadOn(1));
  EXPECT_FALSE(RoadOn(2));
}

TEST_F(TrackTest, PointOnTopOfTheOneBeforeIsDroppedSoProgressDoesNotStall) {
  Build(RaceType::Classic, 1, 1,
        {{0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {20, 0, 0}, {20, 0, 10}, {0, 0, 10}, {0, 0, 0}});
  // Seven points go in. Point2 equals Point1, and Point6 equals Point0 across the closing seam,
  // which leaves five.
  EXPECT_EQ(track->PointCount(), 5);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[Track] Path point Point2 repeats the one before it; dropped"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[Track] Path point Point6 repeats the first one; dropped"));
  // Visits the remaining points in order, one frame each, and ends on the first again, which must
  // count as one lap.
  for (const engine::Vector3& step : std::vector<engine::Vector3>{{10, 0, 0}, {20, 0, 0}, {20, 0, 10}, {0, 0, 10}, {0, 0, 0}}) {
    MoveTo(0, step);
    Frame();
  }
  EXPECT_EQ(track->racerDatas[0].CurrentLap(), 1);
}

TEST_F(TrackTest, EachPointFacesTheNextOne) {
  Build(RaceType::Classic, 1, 1, {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}});
  // Point 1 at (10, 0, 0) looks to point 2 at (10, 0, 10), so its forward is +z.
  const engine::Vector3 forward = track->points[1]->transform().Forward();
  EXPECT_NEAR(forward.z, 1.0f, 1e-4f);
  // The last point wraps round: from (0, 0, 10) to point 0 at the origin is -z.
  const engine::Vector3 closing = track->points[3]->transform().Forward();
  EXPECT_NEAR(closing.z, -1.0f, 1e-4f);
}

}  // namespace
}  // namespace track_test

namespace track_test {
namespace {

TEST_F(TrackTest, PathVariantsLoadFromTheSceneAndBadOnesAreRefused) {
  // The scene below names its component types as strings, so they have to be registered before it
  // is instantiated.
  engine::RegisterPlatformTypes();
  RegisterRacingTrackTypes();
  const engine::Json roots = engine::Json::parse(R"([
    {"name": "A", "children": [{"name": "P0", "position": [0, 0, 0]}, {"name": "P1", "position": [5, 0, 0]}],
     "components": [{"type": "TrackPath", "fields": {"points": ["A/P0", "A/P1"]}}]},
    {"name": "B", "children": [{"name": "Q0", "position": [5, 0, 9]}, {"name": "Q1", "position": [0, 0, 9]}],
     "components": [{"type": "TrackPath", "fields": {"points": ["B/Q0", "B/Q1"]}}]},
    {"name": "Paths", "components": [{"type": "TrackPaths", "fields": {
      "paths": ["A", "B"],
      "pathVariants": [{"pathParts": [{"index": 2, "reverse": true}, {"index": 1}]}]}}]}
  ])");
  const std::vector<engine::GameObject*> objects = engine::InstantiateRoots(roots, "paths test");
  ASSERT_EQ(objects.size(), 3u);
  TrackPaths* paths = objects[2]->GetComponent<TrackPaths>();
  ASSERT_NE(paths, nullptr);
  // Index 2 is B reversed, giving Q1 Q0. The second part leaves out the reverse flag, which then
  // counts as false, so A follows as P0 P1.
  EXPECT_EQ(Names(paths->Setup(0)), "Q1 Q0 P0 P1");

  const engine::Json bad = engine::Json::parse(R"([
    {"name": "BadPaths", "components": [{"type": "TrackPaths", "fields": {"pathVariants": [{"pathParts": "oops"}]}}]}
  ])");
  const std::vector<engine::GameObject*> loaded = engine::InstantiateRoots(bad, "bad paths test");
  ASSERT_EQ(loaded.size(), 1u);
  TrackPaths* badPaths = loaded[0]->GetComponent<TrackPaths>();
  ASSERT_NE(badPaths, nullptr);
  // The list part is a string here. The component itself still loads, but the variant is not kept
  // half read.
  EXPECT_TRUE(badPaths->pathVariants.empty());
  // Either level will do; what matters is that the refusal is not silent.
  EXPECT_GT(log.Count(engine::LogLevel::Error) + log.Count(engine::LogLevel::Warning), 0u);
  // With neither pieces nor variants, Setup must return an empty chain instead of indexing into
  // empty lists.
  EXPECT_TRUE(badPaths->Setup(0).empty());
}

}  // namespace
}  // namespace track_test
