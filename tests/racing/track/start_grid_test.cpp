/*
 * Builds races with a start grid and checks where the cars are placed, which camera flight is
 * chosen for the racer count, and how the view passes from the cinematic camera to the follow
 * camera. The fixture's helpers read the live grid and camera, so a test calls Build before using
 * them. Timed tests run frames until a condition flips and compare the game time at that moment.
 * The last test makes a grid by hand to cover one that has no camera.
 */
#include <string>
#include <vector>

#include "platform/render/camera.h"
#include "racing/cameras/follow_camera.h"
#include "racing/track/cinematic_camera.h"
#include "racing/track/track_controller.h"
#include "racing/track/track_starting_locations.h"
#include "racing/vehicle/car.h"
#include "track_content_test_support.h"

namespace track_test {
namespace {

class StartGridTest : public ContentTest {
 protected:
  // Valid only after a Build with startGrid set, since the track controller is given its start
  // locations only then.
  TrackStartingLocations& Grid() const { return *Track().startLocations; }
  engine::Vector3 Slot(int i) const { return Grid().points[static_cast<size_t>(i)]->transform().LocalPosition(); }
  bool CinematicOn() const { return Grid().IsCinematicCameraOn(); }
  // Gives false when there is no follow camera or it has no camera attached, so it can also be
  // asked in a scene without the rig.
  bool FollowOn() const { return FollowCamera::instance && FollowCamera::instance->cam && FollowCamera::instance->cam->Enabled(); }
  // Runs frames until `done` holds (or `limit` seconds pass) and gives the game time then.
  template <typename F>
  static float TimeWhen(F done, float limit) {
    // The limit counts from now. If the condition is never met, the time returned lies at or past
    // the limit and the caller's comparison fails instead of the loop running forever.
    const float end = engine::Time::GameTime() + limit;
    while (!done() && engine::Time::GameTime() < end) Frames(1);
    return engine::Time::GameTime();
  }
};

TEST_F(StartGridTest, LoneRacerStartsMidwayBetweenTheFirstTwoSlots) {
  // The full grid has its first two slots at x -3 and 3, so a single racer gets slot 0 moved to
  // (-3 + 3) / 2 = 0 with z still -6.
  Build({.racers = 1, .startGrid = true});
  const engine::Vector3 slot0 = Slot(0);
  EXPECT_NEAR(slot0.x, 0.0f, 1e-4f);
  EXPECT_NEAR(slot0.z, -6.0f, 1e-4f);
  EXPECT_NEAR(engine::math::Distance(CarOf(0).transform().Position(), Grid().points[0]->transform().Position()), 0.0f,
              1e-4f);
}

TEST_F(StartGridTest, FullGridKeepsItsSlotsAndTheFlightForThreeOrMore) {
  Build({.racers = 4, .startGrid = true});
  EXPECT_NEAR(Slot(0).x, -3.0f, 1e-4f);
  EXPECT_NEAR(Slot(1).x, 3.0f, 1e-4f);
  ASSERT_NE(Grid().CameraAnimator(), nullptr);
  EXPECT_NE(Grid().CameraAnimator()->controller, Grid().twoOrLessCarsAnimControl);
  // No frame has run since Build, so the flight is chosen but still held at speed 0.
  EXPECT_FLOAT_EQ(Grid().CameraAnimator()->speed, 0.0f);
}

TEST_F(StartGridTest, FewerSlotsThanRacersIsReportedAndTheRestStayPut) {
  Build({.racers = 4, .startGrid = true});
  Grid().points.resize(3);
  // Init runs again after the list is cut, so that it compares 3 slots with 4 racers.
  Grid().Init(4);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[Track] The start grid has 3 slots for 4 racers"));
  // Moves the cars far below the grid first, so that a car counted on a slot below was put there
  // by SetupCars and not left over from Build.
  for (int id = 0; id < 4; ++id) CarOf(id).transform().SetPosition(engine::Vector3(0, -50, 0));
  Track().SetupCars(Game().CarList());
  int onSlots = 0;
  for (int id = 0; id < 4; ++id) {
    for (const auto& slot : Grid().points) {
      if (engine::math::Distance(CarOf(id).transform().Position(), slot->transform().Position()) < 1e-3f) ++onSlots;
    }
  }
  EXPECT_EQ(onSlots, 3);
}

struct FlightRow {
  int racers;
  float length;
};

class PreRaceFlightTest : public StartGridTest, public testing::WithParamInterface<FlightRow> {};

// The race controller starts the flight as soon as no loading screen holds it.
TEST_P(PreRaceFlightTest, CameraFliesOverTheGridThenHandsOverAndTheGridGoes) {
  Build({.racers = GetParam().racers, .startGrid = true, .cameraRig = true});
  // Two racers is the upper bound for the small flight: the row with 1 racer expects it, the row
  // with 4 does not.
  const bool small = GetParam().racers <= 2;
  EXPECT_EQ(Grid().CameraAnimator()->controller == Grid().twoOrLessCarsAnimControl, small);
  Frames(2);
  EXPECT_TRUE(CinematicOn());
  EXPECT_FALSE(FollowOn());
  EXPECT_FLOAT_EQ(Grid().CameraAnimator()->speed, 1.0f);

  const float handOver = TimeWhen([&] { return !CinematicOn(); }, 10.0f);
  // This is the absolute game time, not a difference, so it matches the clip length only if the
  // flight begins within the tolerance of time zero.
  EXPECT_NEAR(handOver, GetParam().length, 0.05f);
  EXPECT_TRUE(FollowOn());
  EXPECT_TRUE(Grid().gameObject().ActiveSelf());
  // The grid outlives the hand-over by the disable delay, so this wait is measured from handOver.
  const float gone = TimeWhen([&] { return !Grid().gameObject().ActiveSelf(); }, 5.0f);
  EXPECT_NEAR(gone - handOver, TrackStartingLocations::disableDelay, 0.05f);
  // The flight ends before the cars are released.
  EXPECT_LT(GetParam().length, GameController::startDelay);
}

INSTANTIATE_TEST_SUITE_P(Rows, PreRaceFlightTest, testing::Values(FlightRow{4, 4.2f}, FlightRow{1, 3.6f}));

TEST_F(StartGridTest, TutorialShowsTheRaceCameraUntilTheFlightPlays) {
  Build({.racers = 4, .startGrid = true, .cameraRig = true});
  // No frames are run in this test: both camera switches must take effect within the call itself.
  Grid().DisablePreRaceCamera();
  EXPECT_FALSE(CinematicOn());
  EXPECT_TRUE(FollowOn());
  Grid().PlayPreRaceCamera();
  EXPECT_TRUE(CinematicOn());
  EXPECT_FALSE(FollowOn());
}

TEST_F(StartGridTest, GridWithoutCameraEndsThePreRaceCameraAtOnce) {
  // The scene has the camera rig but no start grid, so Grid() must not be used here; the test
  // works on its own bare object.
  Build({.racers = 2, .cameraRig = true});
  engine::GameObject* bare = engine::GameObject::Create("BareGrid");
  TrackStartingLocations* grid = bare->AddComponent<TrackStartingLocations>();
  grid->Init(2);
  grid->PlayPreRaceCamera();
  EXPECT_TRUE(FollowOn());
  // With no flight to wait for, the delay before the grid goes has to be over within 1.1 seconds.
  Seconds(1.1f);
  EXPECT_FALSE(bare->ActiveSelf());
}

}  // namespace
}  // namespace track_test
