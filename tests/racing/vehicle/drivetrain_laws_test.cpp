#include <algorithm>
#include <cmath>

#include "core/extensions/vector3_helper.h"
#include "platform/time/game_time.h"
#include "vehicle_test_support.h"

namespace vehicle_test {
namespace {

constexpr float kStep = 0.02f;

// The catalogue's first car: top speed 300, 10 per second of throttle, brake 26.5, reverse 8.3.
CarParams Params() {
  CarParams p;
  p.hitPoints = 10;
  p.currentHitPoints = 10;
  p.dtParams = {300.0f, 10.0f, 8.3f, 26.5f, 45.6f, DrivetrainType::AWD};
  p.nitroParams = {50.0f, 4, 5.0f};
  return p;
}

// A player car settled on flat ground, with a probe of what the model writes each step.
class DrivetrainLawsTest : public VehicleTest {
 protected:
  void SetUp() override {
    VehicleTest::SetUp();
    Ground();
    car = SpawnCar();
    ASSERT_NE(car, nullptr);
    car->LoadParams(Params());
    Steps(30);
    ASSERT_TRUE(car->dt->sensors->isNearGround);
    probe = Probe(*car);
  }

  // Gives the body `local` (in the car's frame) and runs one fixed step; the velocity the model
  // wrote, in the car's frame at the start of the step.
  Vector3 StepFrom(const Vector3& local) {
    const engine::Quaternion rotation = car->transform().Rotation();
    Body(*car).SetVelocity(rotation * local);
    probe->written.clear();
    Steps(1);
    EXPECT_EQ(probe->written.size(), 1u);
    return engine::math::Inverse(rotation) * probe->written.back();
  }

  Car* car = nullptr;
  StepProbe* probe = nullptr;
};

struct DragCase {
  float forward;
  float factor;
};

TEST_F(DrivetrainLawsTest, RollingWithoutPedalsFollowsTheDragLaw) {
  // The magnitude includes the step's down force (0.12 into the ground), so the halving ends
  // just below a forward speed of 1.
  const DragCase cases[] = {{0.5f, 0.5f}, {0.99f, 0.5f}, {1.01f, 0.995f}, {20.0f, 0.995f},
                            {-1.01f, 0.95f}, {-5.0f, 0.95f}, {-0.5f, 0.5f}};
  for (const DragCase& c : cases) {
    const Vector3 written = StepFrom(Vector3(0, 0, c.forward));
    EXPECT_NEAR(written.z, c.forward * c.factor, 1e-4f) << "forward speed " << c.forward;
  }
}

TEST_F(DrivetrainLawsTest, StandingCarWithoutPedalsComesToRest) {
  Body(*car).SetVelocity(car->transform().Forward() * 0.8f);
  Steps(12);
  EXPECT_LT(engine::math::Magnitude(Body(*car).Velocity() * Vector3(1, 0, 1)), 0.001f);
}

struct PushCase {
  float forward;
  float gain;
};

TEST_F(DrivetrainLawsTest, ThrottlePushFollowsForwardSpeed) {
  Input(*car).throttle = 1;
  const float full = 10.0f * kStep;
  const PushCase cases[] = {
      {0.0f, full},
      {20.0f, full},                           // up to 20 the whole push
      {30.0f, full * (1 - 30.0f / 300.0f)},    // then falling linearly
      {150.0f, full * (1 - 150.0f / 300.0f)},
      {-2.0f, full * 4},                       // rolling backward: four times
  };
  for (const PushCase& c : cases) {
    const Vector3 written = StepFrom(Vector3(0, 0, c.forward));
    EXPECT_NEAR(written.z - c.forward, c.gain, 1e-4f) << "forward speed " << c.forward;
  }
}

TEST_F(DrivetrainLawsTest, ThrottleFromStandstillGainsTheAccelPowerPerSecond) {
  Input(*car).throttle = 1;
  Steps(50);
  // One second at 10 per second, less the single step of settling.
  EXPECT_NEAR(car->dt->velo, 10.0f, 0.35f);
}

struct BrakeCase {
  float forward;
  float change;
};

TEST_F(DrivetrainLawsTest, BrakeSlowsAboveFiveAndReversesAtOrBelow) {
  Input(*car).brake = 1;
  const float brake = 26.5f * kStep;
  const float reverse = 8.3f * kStep;
  const float limit = 0.4f * 300.0f;
  const BrakeCase cases[] = {
      {5.01f, -brake},
      {30.0f, -brake},
      {5.0f, -reverse * (1 - 5.0f / limit)},
      {0.0f, -reverse},
      {-60.0f, -reverse * (1 - 60.0f / limit)},
  };
  for (const BrakeCase& c : cases) {
    const Vector3 written = StepFrom(Vector3(0, 0, c.forward));
    EXPECT_NEAR(written.z - c.forward, c.change, 1e-4f) << "forward speed " << c.forward;
  }
}

TEST_F(DrivetrainLawsTest, ReverseBeyondItsLimitIsCutExactly) {
  Input(*car).brake = 1;
  const Vector3 written = StepFrom(Vector3(0, 0, -130.0f));
  EXPECT_NEAR(engine::math::Magnitude(written), 120.0f, 1e-3f);
  EXPECT_NEAR(car->dt->velo, -120.0f, 1e-3f);
}

struct LimitCase {
  float steer;
  bool nitro;
  float forward;
};

TEST_F(DrivetrainLawsTest, SpeedAboveTheLimitDecaysByTheStepFraction) {
  const LimitCase cases[] = {
      {0.0f, false, 350.0f},  // limit 300
      {0.0f, false, 290.0f},  // below: only drag
      {1.0f, false, 250.0f},  // full steer: 0.8 of it
      {0.0f, true, 400.0f},   // nitro: (300 + 50) * 1.1
      {3.0f, false, 250.0f},  // a computer driver steers past full lock: 0.4 of it
      {5.0f, false, 250.0f},  // at five times full lock the factor would reach 0: a fifth stays
      {8.0f, false, 250.0f},  // and it never turns negative
  };
  for (const LimitCase& c : cases) {
    Input(*car).steer = c.steer;
    Input(*car).nitro = c.nitro;
    if (!c.nitro && car->nitro->on) car->nitro->Deactivate();
    car->nitro->Refill();
    const float base = c.nitro ? 350.0f : 300.0f;
    const float limit = base * std::max(1 - 0.2f * std::fabs(c.steer) + (c.nitro ? 0.1f : 0.0f), 0.2f);
    const Vector3 written = StepFrom(Vector3(0, 0, c.forward));
    const float dragged = c.forward * 0.995f;
    const float expected = dragged > limit ? dragged * (1 + kStep * (limit / dragged - 1)) : dragged;
    EXPECT_NEAR(engine::math::Magnitude(written), expected, 0.01f) << "steer " << c.steer << " nitro " << c.nitro;
    EXPECT_GT(engine::math::Magnitude(written), std::min(limit, dragged) - 0.01f) << "never cut at once";
  }
}

TEST_F(DrivetrainLawsTest, SteeringHarderThanHalfDrifts) {
  // The velocity points 20 degrees off the heading; grip turns it toward the heading by at most
  // the grip angle, which the drift law makes much smaller.
  const Vector3 local = engine::math::Euler(0, 20, 0) * Vector3(0, 0, 30.0f);
  struct Case {
    float steer;
    bool drifting;
  };
  const Case cases[] = {{0.5f, false}, {0.51f, true}, {1.0f, true}, {0.3f, false}};
  for (const Case& c : cases) {
    Input(*car).steer = c.steer;
    // Grip measures against the heading along the ground of the previous probe.
    const Vector3 cross = car->dt->sensors->groundCross;
    const Vector3 start = car->transform().Rotation() * local;
    const float a = std::fabs(Vector3Helper::AngleSigned(cross, start, Vector3(0, 1, 0)));
    const float before = car->dt->maxVeloDeltaAngle;
    const float k = std::min(a / 75.0f, 1.0f);
    const float grip = c.drifting ? kStep * 40 * (k * k * 15) : before + (5.0f - before) * kStep / 3;

    const Vector3 written = StepFrom(local);
    EXPECT_EQ(car->dt->isDrifting, c.drifting) << "steer " << c.steer;
    EXPECT_NEAR(car->dt->maxVeloDeltaAngle, grip, 1e-3f) << "steer " << c.steer;
    const float turned = engine::math::Angle(local * Vector3(1, 0, 1), written * Vector3(1, 0, 1));
    EXPECT_NEAR(turned, std::min(a, grip), 0.01f) << "steer " << c.steer;
  }
}

TEST_F(DrivetrainLawsTest, GripRecoversGraduallyAfterADrift) {
  const Vector3 local = engine::math::Euler(0, 20, 0) * Vector3(0, 0, 30.0f);
  Input(*car).steer = 0.8f;
  StepFrom(local);
  const float drifting = car->dt->maxVeloDeltaAngle;
  Input(*car).steer = 0;
  StepFrom(local);
  EXPECT_NEAR(car->dt->maxVeloDeltaAngle, drifting + (5.0f - drifting) * kStep / 3, 1e-4f);
}

TEST_F(DrivetrainLawsTest, SteeringRateFollowsSpeed) {
  auto yawAfterOneStep = [&](float speed) {
    car->dt->lastRotationAngle = 0;
    Input(*car).steer = 0.4f;
    const float before = car->transform().EulerAngles().y;
    StepFrom(Vector3(0, 0, speed));
    Input(*car).steer = 0;
    return engine::math::DeltaAngle(before, car->transform().EulerAngles().y);
  };
  EXPECT_NEAR(yawAfterOneStep(0.0f), 0.0f, 1e-5f);
  const float at5 = yawAfterOneStep(5.0f);
  const float at10 = yawAfterOneStep(10.0f);
  EXPECT_GT(at10, 0.0f) << "positive steering turns right";
  EXPECT_NEAR(at5 / at10, 1.5f, 0.01f);
}

TEST_F(DrivetrainLawsTest, HeldCarKeepsOnlyItsVerticalMotion) {
  car->ToggleForceStop(true);
  Input(*car).throttle = 1;
  Input(*car).nitro = true;
  StepFrom(Vector3(0, 0, 12.0f));
  const Vector3 written = probe->written.back();
  EXPECT_EQ(written.x, 0.0f);
  EXPECT_EQ(written.z, 0.0f);
  EXPECT_FALSE(car->nitro->on);
  EXPECT_EQ(car->dt->GetDisplaySpeed(), 0);
  car->ToggleForceStop(false);
  Steps(1);
  EXPECT_TRUE(car->nitro->on);
}

TEST_F(DrivetrainLawsTest, DisplaySpeedIsFiveTimesTheSpeedTruncated) {
  StepFrom(Vector3(0, 0, 20.0f));
  EXPECT_EQ(car->dt->GetDisplaySpeed(), static_cast<int>(car->dt->veloAbs * 5.0f));
  EXPECT_NEAR(car->dt->GetVeloFactor(), car->dt->velo / 300.0f, 1e-6f);
}

TEST_F(DrivetrainLawsTest, ResetPlacesBesideThePointOffsetByRacerId) {
  car->id = 2;
  GameObject* point = GameObject::Create("Point");
  point->transform().SetPositionAndRotation(Vector3(10, 1, 5), engine::math::Euler(0, 90, 0));
  Body(*car).SetVelocity(Vector3(0, 0, 33));
  car->Reset(*point, true, false);
  EXPECT_NEAR(engine::math::Distance(car->transform().Position(), Vector3(10, 1, 3)), 0.0f, 1e-4f);
  EXPECT_NEAR(engine::math::Distance(Body(*car).Velocity(), Vector3(20, 0, 0)), 0.0f, 1e-4f);
  car->Reset(*point, true, true);
  EXPECT_NEAR(engine::math::Magnitude(Body(*car).Velocity()), 20.0f, 1e-4f);
  car->Reset(*point, false, false);
  EXPECT_EQ(Body(*car).Velocity(), Vector3(0.0f));
}

TEST(DrivetrainLimitsTest, ZeroTopSpeedKeepsTheLawsFinite) {
  Drivetrain dt;
  DrivetrainParams p;
  p.maxSpeed = 0;
  dt.LoadParams(p);
  EXPECT_GT(dt.currentSpeedLimit, 0.0f);
  EXPECT_GT(dt.reverseSpeedLimit, 0.0f);
  dt.velo = 5;
  EXPECT_TRUE(std::isfinite(dt.GetVeloFactor()));
}

}  // namespace
}  // namespace vehicle_test
