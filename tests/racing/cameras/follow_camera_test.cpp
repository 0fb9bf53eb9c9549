/*
 * Checks the follow camera's field of view, turning, shaking, gear lurches and finish view against
 * worked numbers. Most tests write the car's state, run frames or seconds and read the rig's
 * fields or the camera. Short runs catch what must happen within a frame, and long ones let the
 * lagging view settle. Wall hits, landings and the race's finish arrive as events, so some tests
 * also check that the rig listens to its current target and stops listening once destroyed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "camera_test_support.h"
#include "platform/scene/transform.h"

namespace camera_test {
namespace {

namespace math = engine::math;

struct SteadyCase {
  // Becomes part of the generated test's name, so it must be unique among the rows and free of
  // spaces and punctuation.
  const char* name;
  float velo, throttle, brake, steer;
  bool nitro;
  float fieldOfView;
};

class SteadyFieldOfView : public FollowCameraTest, public ::testing::WithParamInterface<SteadyCase> {};

TEST_P(SteadyFieldOfView, SettlesAtTheSpeedLaw) {
  const SteadyCase& c = GetParam();
  Drive(c.velo, c.throttle, c.brake, c.steer);
  Nitro(c.nitro);
  // Long enough for the nitro's opening kick to pass and for the view to catch up. With nitro at
  // speed 20, k is then 1.5: 60 + 45 = 105, of which 97.5 shows.
  Seconds(30);
  EXPECT_NEAR(c.fieldOfView, camera->fieldOfView, 0.05f);
}

// 60 + 20 * k^2, with k the speed share of 20, the nitro's 0.5 and the steering's loss; above
// 90 and below 60 half of the excess shows.
INSTANTIATE_TEST_SUITE_P(
    Speeds, SteadyFieldOfView,
    ::testing::Values(SteadyCase{"FullThrottleAt20", 20, 1, 0, 0, false, 80},
                      SteadyCase{"FullThrottleAbove20", 35, 1, 0, 0, false, 80},
                      SteadyCase{"FullThrottleAt10", 10, 1, 0, 0, false, 65},
                      SteadyCase{"FullThrottleAt5", 5, 1, 0, 0, false, 61.25f},
                      SteadyCase{"StandstillSeesSpeed1", 0, 1, 0, 0, false, 60.05f},
                      SteadyCase{"HalfThrottleRests", 20, 0.5f, 0, 0, false, 60},
                      SteadyCase{"Braking", 20, 1, 1, 0, false, 50},
                      SteadyCase{"SteeringHalfCostsNothing", 20, 1, 0, -0.5f, false, 80},
                      SteadyCase{"SteeringThreeQuarters", 20, 1, 0, 0.75f, false, 65},
                      SteadyCase{"SteeringFull", 20, 1, 0, -1, false, 60},
                      SteadyCase{"NitroAt20", 20, 1, 0, 0, true, 97.5f},
                      SteadyCase{"NitroAt10", 10, 1, 0, 0, true, 80},
                      SteadyCase{"NitroWithoutThrottle", 20, 0.5f, 0, 0, true, 60}),
    [](const ::testing::TestParamInfo<SteadyCase>& info) { return std::string(info.param.name); });

TEST_F(FollowCameraTest, BrakeDropsTheSpeedFactorInTheSameFrame) {
  Drive(20);
  Seconds(10);
  ASSERT_NEAR(80.0f, camera->fieldOfView, 0.1f);
  Drive(20, 1, 0.5f);
  Frames(1);
  // Half a brake already gives the full -1, so the factor does not grow with the pedal.
  EXPECT_FLOAT_EQ(-1.0f, rig->speedFactor);
  // The view narrows with the dolly's lag, not at once.
  EXPECT_GT(camera->fieldOfView, 75.0f);
  Seconds(10);
  EXPECT_NEAR(50.0f, camera->fieldOfView, 0.05f);
}

TEST_F(FollowCameraTest, NitroKickOvershootsThenSettles) {
  Drive(20);
  Seconds(10);
  Nitro(true);
  float widest = 0;
  // Two seconds of frames, checked one by one because the peak is brief. The lower bound lies just
  // above the 97.5 at which the view settles, so passing it proves an overshoot.
  for (int i = 0; i < 120; ++i) {
    Frames(1);
    widest = std::max(widest, camera->fieldOfView);
  }
  // In the kick's first second k is 2 (raw 140, shown 115 at most).
  EXPECT_GT(widest, 97.6f);
  EXPECT_LE(widest, 115.0f);
  Seconds(20);
  EXPECT_NEAR(97.5f, camera->fieldOfView, 0.05f);
  // A second burn kicks again.
  Nitro(false);
  // The rig has to see a frame with nitro off; without it the second burn would look like the
  // first one going on, and there would be no new kick.
  Frames(1);
  EXPECT_FALSE(rig->nitroOn);
  Nitro(true);
  Frames(1);
  EXPECT_TRUE(rig->nitroOn);
  // The boost time starts at 2 s and has already lost one frame of 1/60 s when it is read.
  EXPECT_NEAR(2.0f - 1.0f / 60.0f, rig->nitroBoostTime, 1e-5f);
}

TEST_F(FollowCameraTest, ReversingTurnsTheRigAndTurnsBack) {
  Drive(-3.0f, 0);
  Frames(1);
  EXPECT_FLOAT_EQ(180.0f, rig->targetAngle);
  Seconds(10);
  // The size of the angle is compared because 180 and -180 are the same heading.
  EXPECT_NEAR(180.0f, std::fabs(math::DeltaAngle(0.0f, rig->currentAngle)), 0.01f);
  // The camera now sits ahead of the car's nose and looks back over it.
  const engine::Vector3 camPos = camera->transform().Position();
  EXPECT_GT(camPos.z, car->transform().Position().z + 5.0f);
  EXPECT_LT(math::Dot(camera->transform().Forward(), engine::Vector3(0, 0, 1)), -0.9f);

  // Still rolling backwards, but slower than the 3 at which the rig turns round, so it swings to
  // the front again.
  Drive(-2.9f, 0);
  Frames(1);
  EXPECT_FLOAT_EQ(0.0f, rig->targetAngle);
  Seconds(10);
  EXPECT_NEAR(0.0f, math::DeltaAngle(0.0f, rig->currentAngle), 0.01f);
  EXPECT_LT(camera->transform().Position().z, car->transform().Position().z - 5.0f);
}

TEST_F(FollowCameraTest, FinishViewClosesOnItsFieldOfView) {
  Drive(20);
  Seconds(10);
  ASSERT_NEAR(80.0f, camera->fieldOfView, 0.1f);
  engine::Fire(race->finished);
  ASSERT_TRUE(rig->isRaceFinished);
  float last = camera->fieldOfView;
  for (int second = 0; second < 20; ++second) {
    Seconds(1);
    // Closing in, never past it (until float steps run out near 34).
    if (second < 8) {
      EXPECT_LT(camera->fieldOfView, last);
    }
    EXPECT_LE(camera->fieldOfView, last);
    EXPECT_GE(camera->fieldOfView, 34.0f);
    last = camera->fieldOfView;
  }
  EXPECT_NEAR(34.0f, camera->fieldOfView, 0.05f);
  // Braking or nitro no longer move the view.
  Drive(20, 0, 1);
  Nitro(true);
  Seconds(1);
  EXPECT_NEAR(34.0f, camera->fieldOfView, 0.05f);
  // Three-quarters from the front: the camera sits before the car's nose.
  const engine::Vector3 local = camera->transform().LocalPosition();
  EXPECT_NEAR(-0.1522874f, local.x, 1e-3f);
  EXPECT_NEAR(0.8647543f, local.y, 1e-3f);
  EXPECT_NEAR(-3.38911f, local.z, 1e-3f);
  // The camera's local z is negative, yet it stands ahead of the car in the world, which holds
  // because the inner anchor above it has turned round.
  EXPECT_GT(camera->transform().Position().z, car->transform().Position().z);
  EXPECT_LT(math::Angle(inner->transform().LocalRotation(),
                        engine::Quaternion(0.1956599f, -0.009833815f, 0.976401f, 0.0908943f)),
            0.1f);
}

TEST_F(FollowCameraTest, RootFollowsTheCarAfterTheFinishToo) {
  engine::Fire(race->finished);
  // The car is moved after the finish has been signalled, so the root must still be following it
  // and not be parked at the finish.
  car->transform().SetPositionAndRotation(engine::Vector3(10, 0, 50), math::Euler(0, 90, 0));
  Seconds(5);
  EXPECT_NEAR(0.0f, math::Distance(rig->transform().Position(), engine::Vector3(10, 0, 50)), 1e-4f);
  EXPECT_LT(math::Angle(rig->transform().Rotation(), math::Euler(0, 90, 0)), 0.1f);
}

TEST_F(FollowCameraTest, WallHitOfTheFollowedCarDipsTheView) {
  Drive(20);
  Seconds(10);
  car->WallHit(10.0f, 20.0f);
  EXPECT_TRUE(rig->isShaking);
  EXPECT_FLOAT_EQ(0.2f, rig->shakeMagnitude);
  // A hit drops the speed factor to -1 just as the brake does, and the view then narrows with its
  // usual lag.
  EXPECT_FLOAT_EQ(-1.0f, rig->speedFactor);
  Seconds(0.5f);
  const float dipped = camera->fieldOfView;
  EXPECT_LT(dipped, 72.0f);
  // Full throttle brings it back.
  Seconds(15);
  EXPECT_NEAR(80.0f, camera->fieldOfView, 0.1f);
}

TEST_F(FollowCameraTest, HitsOfOtherCarsChangeNothing) {
  Drive(20);
  Seconds(10);
  const float before = camera->fieldOfView;
  // This car was never made the rig's target, so its hit and its landing must leave the shake, and
  // with it the view, alone.
  Car* other = engine::GameObject::Create("Other")->AddComponent<Car>();
  other->id = 3;
  other->WallHit(10.0f, 20.0f);
  other->CarLanded(2.0f);
  Frames(1);
  EXPECT_FALSE(rig->isShaking);
  EXPECT_FLOAT_EQ(0.0f, rig->shakeMagnitude);
  EXPECT_NEAR(before, camera->fieldOfView, 1e-3f);
}

// The car's own hit rules reach the camera through its events.
TEST_F(FollowCameraTest, TheCarsWallHitsAndLandingsShakeTheView) {
  Drive(20);
  car->WallHit(10.0f, 20.0f);
  EXPECT_FLOAT_EQ(0.2f, rig->shakeMagnitude);
  car->CarLanded(1.0f);
  // The landing replaces the stronger shake of the wall hit; the two neither add up nor keep the
  // larger.
  EXPECT_FLOAT_EQ(0.1f, rig->shakeMagnitude);
  EXPECT_FLOAT_EQ(-1.0f, rig->speedFactor);
}

TEST_F(FollowCameraTest, ShakeDecaysAtItsRateAndStops) {
  Drive(20);
  rig->Shake(2.0f);
  // The magnitude is 0.2 for each unit of strength passed to Shake.
  EXPECT_FLOAT_EQ(0.4f, rig->shakeMagnitude);
  Frames(1);
  // Each step's offset has the size before that step's decay, in the camera's x-y plane.
  EXPECT_NEAR(0.4f, math::Magnitude(rig->shakeOffset), 1e-5f);
  EXPECT_FLOAT_EQ(0.0f, rig->shakeOffset.z);
  Seconds(10);
  // The decay is 0.01 a second over the first frame and the ten seconds, which leaves about 0.3.
  EXPECT_NEAR(0.4f - 0.01f * (10.0f + 1.0f / 60.0f), rig->shakeMagnitude, 1e-4f);
  EXPECT_TRUE(rig->isShaking);
  // The offset is not applied: the camera stays at its rest position.
  EXPECT_EQ(rig->basePosition, camera->transform().LocalPosition());
  // The total is now just over 41 s. At 0.01 a second a shake of 0.4 lasts 40 s, so it has ended
  // and must rest at exactly 0, not below.
  Seconds(31);
  EXPECT_FALSE(rig->isShaking);
  EXPECT_FLOAT_EQ(0.0f, rig->shakeMagnitude);
}

TEST_F(FollowCameraTest, NitroShakeFadesOverTheFuelLeft) {
  Drive(20);
  Nitro(true, 2);  // 10 s of whole tanks: the shake fades from 1 to 0.5 over 8 s.
  Frames(1);
  EXPECT_FLOAT_EQ(10.0f, rig->nitroShakeMaxFadeTime);
  EXPECT_FLOAT_EQ(2.0f, rig->nitroShakeMinFadeTime);
  EXPECT_FLOAT_EQ(1.0f, rig->nitroShakeFactor);
  // The nitro's own shake is 0.05, less one frame of decay.
  EXPECT_NEAR(0.05f - 0.01f / 60.0f, rig->shakeMagnitude, 1e-6f);
  Seconds(4);
  // Halfway through the 8 s of fading the factor is halfway from 1 to 0.5. It then holds at 0.5
  // however long the nitro stays on.
  EXPECT_NEAR(0.75f, rig->nitroShakeFactor, 0.01f);
  Seconds(10);
  EXPECT_FLOAT_EQ(0.5f, rig->nitroShakeFactor);
  EXPECT_FALSE(log.Contains("[FollowCam] DivByZero caught"));
}

TEST_F(FollowCameraTest, NitroWithoutAWholeTankLogsAndFadesOverOneSecond) {
  Drive(20);
  // With no whole tank the fade time would be 0 and the fade would divide by it. One second is
  // used instead and an error is logged, and the view must stay a finite number.
  Nitro(true, 0);
  Frames(1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[FollowCam] DivByZero caught"));
  EXPECT_FLOAT_EQ(1.0f, rig->nitroShakeMaxFadeTime);
  EXPECT_FLOAT_EQ(0.0f, rig->nitroShakeMinFadeTime);
  Seconds(2);
  EXPECT_FLOAT_EQ(0.5f, rig->nitroShakeFactor);
  EXPECT_TRUE(std::isfinite(camera->fieldOfView));
}

TEST_F(FollowCameraTest, GearLurchAtSevenTenthsOfTheLimitAndNeverBackToFirst) {
  car->dt->speedLimit = 30;
  Drive(15);
  // The target is set again because the speed limit has changed since SetUp. The thresholds must
  // now be 0.7 * 30 = 21 and 0.9 * 30 = 27.
  rig->SetTarget(*car);
  EXPECT_EQ(1, rig->currentGear);
  EXPECT_FLOAT_EQ(21.0f, rig->gearChangeTresholds[1]);
  EXPECT_FLOAT_EQ(27.0f, rig->gearChangeTresholds[2]);
  Seconds(10);
  const float settled = rig->speedFactor;
  // Just above the first threshold of 21, so a single frame moves the rig to gear 2.
  Drive(21.5f);
  Frames(1);
  EXPECT_EQ(2, rig->currentGear);
  // Over the next second the factor dips and comes back.
  float lowest = rig->speedFactor;
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    lowest = std::min(lowest, rig->speedFactor);
  }
  EXPECT_LT(lowest, settled - 0.5f);
  EXPECT_EQ(2, rig->currentGear);
  // Standstill is far below the threshold, but the gear must not fall back to 1, or the next start
  // would lurch again.
  Drive(0);
  Seconds(5);
  EXPECT_EQ(2, rig->currentGear);
}

TEST(FollowCameraSoftClamp, HalvesWhatLiesOutside) {
  // 105 is 15 above the upper limit, and half of that shows: 90 + 7.5. Likewise 40 is 20 below the
  // lower one and gives 60 - 10, while 75 lies inside and stays as it is.
  EXPECT_FLOAT_EQ(97.5f, FollowCamera::SoftClampFOV(105, 60, 90, 2));
  EXPECT_FLOAT_EQ(50.0f, FollowCamera::SoftClampFOV(40, 60, 90, 2));
  EXPECT_FLOAT_EQ(75.0f, FollowCamera::SoftClampFOV(75, 60, 90, 2));
}

TEST_F(FollowCameraTest, LandingShakesByTimeInTheAirAndAnotherTargetTakesOver) {
  car->CarLanded(3.0f);
  EXPECT_FLOAT_EQ(0.2f, rig->shakeMagnitude) << "two seconds in the air at most";
  // The first landing's shake is cleared by hand, so that the checks below see just what the later
  // events do.
  rig->isShaking = false;
  rig->shakeMagnitude = 0;
  Car* next = engine::GameObject::Create("Next")->AddComponent<Car>();
  rig->SetTarget(*next);
  car->WallHit(10.0f, 20.0f);
  EXPECT_FALSE(rig->isShaking) << "the car it no longer follows";
  next->CarLanded(0.4f);
  // 0.4 s is a fifth of the two seconds that count at most, and the full landing shake is 0.2,
  // which gives 0.04.
  EXPECT_FLOAT_EQ(0.2f * 0.2f, rig->shakeMagnitude);
}

TEST_F(FollowCameraTest, DestroyedRigLeavesTheCarsEventsHarmless) {
  engine::Destroy(&rig->gameObject());
  Frames(1);
  EXPECT_FALSE(FollowCamera::instance);
  // The car and the race outlive the rig. Their events must find no handler of it left, as one
  // would run on a destroyed object.
  car->WallHit(10.0f, 20.0f);
  engine::Fire(race->finished);
  Frames(1);
}

}  // namespace
}  // namespace camera_test
