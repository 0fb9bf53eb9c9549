/*
 * Loads the real race scenes with four cars and checks that the track, its objects and the cars
 * fit together. Both fixtures point the current race data at their own map, with its variant and
 * direction set, before they load the scene, because the track is set up from these. The first
 * suite runs over every listed scene and looks at cameras, starting grid, road and point chain.
 * The second loads only the first city track and compares its active pieces, signs and barrier
 * with a table row.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/map_data.h"
#include "data/options.h"
#include "data/race_data.h"
#include "platform/input/input_system.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/raycast.h"
#include "platform/render/camera.h"
#include "platform/render/color_grade.h"
#include "platform/scene/layers.h"
#include "platform/scene/world.h"
#include "platform/scenes/scene_manager.h"
#include "racing/race/race_test_support.h"
#include "racing/cameras/follow_camera.h"
#include "racing/track/cinematic_camera.h"
#include "racing/track/track_arrow.h"
#include "racing/track/track_controller.h"
#include "racing/track/track_paths.h"
#include "racing/track/track_starting_locations.h"
#include "racing/vehicle/car.h"

namespace race_test {
namespace {

// One run of the scene suite. The scene name is both loaded and compared with the name the race
// data derives from the track type, so a wrong pairing fails in SetUp.
struct SceneRun {
  const char* scene;
  TrackType track;
  int variant;
  bool reverse;
};

// Gives names such as city_velmo_variant1_reverse. GoogleTest accepts only letters, digits and
// underscores here and wants each name once, which also limits what a scene may be called.
std::string RunName(const testing::TestParamInfo<SceneRun>& info) {
  return std::string(info.param.scene) + "_variant" + std::to_string(info.param.variant) +
         (info.param.reverse ? "_reverse" : "");
}

// Every race track, each of its variants driven the way the campaign (or at least a sound map)
// drives it, with four cars on the committed car templates and real physics. The map names no
// layouts: the scene alone is under test.
class RaceTrackSceneTest : public RaceTest, public testing::WithParamInterface<SceneRun> {
 protected:
  void SetUp() override {
    RaceTest::SetUp();
    // The player's tilt driver reads the input system, as in the game.
    engine::World::Get().AddSystem(&engine::InputSystem::Get());
    ASSERT_TRUE(engine::Physics::LoadSettings("ProjectSettings/Physics"));
    map.track = GetParam().track;
    map.raceType = RaceType::Classic;
    map.laps = 2;
    map.pathVariant = GetParam().variant;
    map.isReverse = GetParam().reverse;
    RaceData::SetDebugRace(4);
    // The race data keeps the address of the fixture's map, so the map has to live as long as the
    // race does; a local variable would not do.
    RaceData::current->map = &map;
    RaceData::current->raceType = RaceType::Classic;
    ASSERT_EQ(RaceData::current->GetTrackSceneName(), GetParam().scene);
    ASSERT_TRUE(engine::SceneManager::Get().LoadSceneNow(GetParam().scene));
    ASSERT_TRUE(GameController::instance);
  }

  void TearDown() override {
    engine::World::Get().RemoveSystem(&engine::InputSystem::Get());
    RaceTest::TearDown();
  }

  TrackController& Track() const { return *GameController::instance->track; }
  Car& CarOf(int id) const { return *GameController::instance->cars[static_cast<size_t>(id)]; }
  // What lies under a spot: a collider on the "Track" layer within reach below.
  bool RoadUnder(const engine::Vector3& at, float reach) const {
    engine::RaycastHit hit;
    // Starting 1 unit higher keeps a spot that lies on the surface, or just under it, from being
    // missed. The ray is longer by the same unit, so a reach of 3 casts 4 units and still ends 3
    // below the spot.
    const engine::Vector3 from = at + engine::Vector3(0, 1.0f, 0);
    if (!engine::Physics::Raycast(from, engine::Vector3(0, -1, 0), hit, reach + 1.0f,
                                  engine::Layers::Mask({"Track"}))) {
      return false;
    }
    return hit.collider && hit.collider->gameObject().Layer() == engine::Layers::FromName("Track");
  }

  void ExpectNoErrors() const {
    for (const auto& line : log.Lines()) {
      EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    }
  }

  MapData map;
};

TEST_P(RaceTrackSceneTest, TheFlyByShowsTheTrackInTheRaceCamerasColours) {
  Frames(1);
  ASSERT_TRUE(Track().startLocations->cinematicCamera);
  const auto* flyBy = Track().startLocations->cinematicCamera->gameObject().GetComponent<engine::Camera>();
  ASSERT_TRUE(flyBy && FollowCamera::instance && FollowCamera::instance->cam);
  const engine::Texture* raceGrade = engine::ColorGrade::LutOf(*FollowCamera::instance->cam);
  // Without this check two cameras that both lack a grade would compare equal. The next line
  // compares pointers, so the fly-by has to use the very same texture.
  ASSERT_NE(raceGrade, nullptr);
  EXPECT_EQ(engine::ColorGrade::LutOf(*flyBy), raceGrade);
}

TEST_P(RaceTrackSceneTest, TheChainIsBuiltAndTheCarsStandOnTheGridOnTheRoad) {
  ExpectNoErrors();
  const TrackStartingLocations& grid = *Track().startLocations;
  ASSERT_GE(grid.points.size(), 6u);
  // Collects the slots that have a car on them. Two cars on one slot, or a car on none, leave
  // fewer than four entries. This is read before the test runs a frame, while the cars still stand
  // where they were placed.
  std::set<int> slots;
  for (int id = 0; id < 4; ++id) {
    const engine::Vector3 at = CarOf(id).transform().Position();
    for (size_t slot = 0; slot < grid.points.size(); ++slot) {
      if (engine::math::Distance(at, grid.points[slot]->transform().Position()) < 1e-3f) {
        slots.insert(static_cast<int>(slot));
      }
    }
  }
  EXPECT_EQ(slots.size(), 4u) << "every car on a slot of its own";

  Frames(2);
  ASSERT_GT(Track().PointCount(), 3);
  EXPECT_TRUE(Track().CanReset());
  ASSERT_TRUE(Track().paths);
  EXPECT_EQ(Track().paths->currentVariant, GetParam().variant);
  for (int i = 0; i < Track().PointCount(); ++i) {
    EXPECT_TRUE(RoadUnder(Track().points[static_cast<size_t>(i)]->transform().Position(), 3.0f))
        << "no road under chain point " << i;
  }

  // Through the countdown to a second after the cars are released: they have settled on the road.
  Seconds(GameController::startDelay + 1.0f);
  EXPECT_TRUE(GameController::instance->raceStarted);
  for (int id = 0; id < 4; ++id) {
    const engine::Vector3 at = CarOf(id).transform().Position();
    EXPECT_TRUE(RoadUnder(at, 2.0f)) << "car " << id << " at " << at.x << ", " << at.y << ", " << at.z;
  }
  ExpectNoErrors();
}

TEST_P(RaceTrackSceneTest, TheChainRunsRoundTheRoadWithoutGaps) {
  Frames(1);
  const int n = Track().PointCount();
  ASSERT_GT(n, 3);
  for (int i = 0; i < n; ++i) {
    const engine::Vector3 a = Track().points[static_cast<size_t>(i)]->transform().Position();
    // The remainder pairs the last point with point 0, so the closing segment is measured too. A
    // point repeated where two pieces meet falls under the lower bound of 4, and a skipped or
    // misordered piece goes over the upper bound of 20.
    const engine::Vector3 b = Track().points[static_cast<size_t>((i + 1) % n)]->transform().Position();
    const float step = engine::math::Distance(a, b);
    EXPECT_GT(step, 4.0f) << "points " << i << " and " << (i + 1) % n;
    EXPECT_LT(step, 20.0f) << "points " << i << " and " << (i + 1) % n << ": a seam in the wrong place";
  }
}

INSTANTIATE_TEST_SUITE_P(Tracks, RaceTrackSceneTest,
                         testing::Values(SceneRun{"city_velmo", TrackType::Track1, 0, false},
                                         SceneRun{"city_velmo", TrackType::Track1, 1, true},
                                         SceneRun{"city_velmo", TrackType::Track1, 2, false},
                                         SceneRun{"city_velmo", TrackType::Track1, 3, true},
                                         SceneRun{"city_velmo_map2", TrackType::Track2, 0, false},
                                         SceneRun{"city_velmo_map2", TrackType::Track2, 1, true},
                                         SceneRun{"Velmo_map_3", TrackType::Track3, 0, false},
                                         SceneRun{"Velmo_map_3", TrackType::Track3, 1, true}),
                         RunName);

// The first city track's pieces and extra objects in each variant and direction.
struct VariantRow {
  int variant;
  bool reverse;
  bool tongue;         // the hairpin loop (piece 4) and its sign
  bool bypass;         // the straight past it (piece 7) and its sign
  // Read from the arrow on the bypass sign in every row, and expected to be false where the bypass
  // itself is off.
  bool bypassSignTurned;
  bool barrier;        // the ramp's barrier: only a reverse run of a ramp variant keeps it
};

class CityVelmoVariantTest : public RaceTest, public testing::WithParamInterface<VariantRow> {
 protected:
  void SetUp() override {
    RaceTest::SetUp();
    ASSERT_TRUE(engine::Physics::LoadSettings("ProjectSettings/Physics"));
    map.track = TrackType::Track1;
    map.laps = 2;
    map.pathVariant = GetParam().variant;
    map.isReverse = GetParam().reverse;
    RaceData::SetDebugRace(4);
    RaceData::current->map = &map;
    ASSERT_TRUE(engine::SceneManager::Get().LoadSceneNow("city_velmo"));
    Frames(2);
  }
  // Splits at the first slash: "Track/BypassArrow/Sign" looks for a root named "Track" and then
  // for "BypassArrow/Sign" below it. The path needs a slash, and only the first living root of
  // that name is searched. Gives null when nothing matches.
  static engine::Transform* Find(const std::string& path) {
    const size_t slash = path.find('/');
    for (const auto& root : engine::World::Get().Roots()) {
      if (!root->IsDestroyed() && root->Name() == path.substr(0, slash)) {
        return root->transform().Find(path.substr(slash + 1));
      }
    }
    return nullptr;
  }
  // Asks for the state in the hierarchy, so an object under a switched-off parent is inactive. A
  // path that is not found counts as inactive too.
  static bool Active(const std::string& path) {
    engine::Transform* t = Find(path);
    return t && t->gameObject().ActiveInHierarchy();
  }

  MapData map;
};

TEST_P(CityVelmoVariantTest, PiecesSignsAndTheBarrierFollowTheVariant) {
  const VariantRow& row = GetParam();
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
  EXPECT_EQ(Active("Track/Piece4"), row.tongue);
  EXPECT_EQ(Active("Track/TongueArrow"), row.tongue);
  EXPECT_EQ(Active("Track/Piece7"), row.bypass);
  EXPECT_EQ(Active("Track/BypassArrow"), row.bypass);
  EXPECT_EQ(Active("Track/RampBarrier"), row.barrier);
  // The sign has to be found even in rows where its parent BypassArrow is inactive, so the lookup
  // must reach inactive objects.
  engine::Transform* sign = Find("Track/BypassArrow/Sign");
  ASSERT_NE(sign, nullptr);
  TrackArrow* arrow = sign->gameObject().GetComponent<TrackArrow>();
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(arrow->isReversed, row.bypassSignTurned);
}

// Variants 0 and 2 take the hairpin, 1 and 3 the bypass. Variants 2 and 3 appear in both
// directions because the barrier differs: variant 2 has none forwards and keeps it in reverse.
INSTANTIATE_TEST_SUITE_P(Variants, CityVelmoVariantTest,
                         testing::Values(VariantRow{0, false, true, false, false, false},
                                         VariantRow{1, true, false, true, true, false},
                                         VariantRow{2, false, true, false, false, false},
                                         VariantRow{2, true, true, false, false, true},
                                         VariantRow{3, false, false, true, true, false},
                                         VariantRow{3, true, false, true, true, true}),
                         [](const testing::TestParamInfo<VariantRow>& info) {
                           // The suffix is needed: variants 2 and 3 each occur twice, and
                           // GoogleTest rejects duplicate names.
                           return "variant" + std::to_string(info.param.variant) +
                                  (info.param.reverse ? "_reverse" : "");
                         });

}  // namespace
}  // namespace race_test
