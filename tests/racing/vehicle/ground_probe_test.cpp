/*
 * Rests, drops, flips and drives cars over box tracks and checks what their sensors report:
 * contact, ground normal, time in the air or upside down, and the events raised from these. Tests
 * build a track, spawn a car through Listened, which routes its events into the fixture's two
 * lists, then advance fixed steps and read the sensors. With 0.02 s a step, 50 steps make one
 * second.
 */
#include <vector>

#include "vehicle_test_support.h"

namespace vehicle_test {
namespace {

class GroundProbeTest : public VehicleTest {
 protected:
  void SetUp() override {
    VehicleTest::SetUp();
  }
  // Listens to `car` as the race and the camera do.
  Car* Listened(Car* car) {
    car->resetRequested.Add(this, &resets, [this](Car&) { resets.push_back(engine::Time::GameTime()); });
    // Air time is clamped to 0.1 to 2 s and halved, so 0.5 s records 0.25 and 3 s records 1. Jolts
    // go into the same list unscaled, so its size counts both kinds.
    car->landed.Add(this, &shakes, [this](float t) { shakes.push_back(engine::math::Clamp(t, 0.1f, 2.0f) * 0.5f); });
    car->jolted.Add(this, &shakes, [this](float f) { shakes.push_back(f); });
    return car;
  }
  std::vector<float> resets;
  std::vector<float> shakes;
};

TEST_F(GroundProbeTest, CarAtRestOnFlatGroundIsGrounded) {
  Ground();
  for (const char* name : {"Test", "Car1", "Car10"}) {
    Car* car = Listened(SpawnCar(0, true, name));
    ASSERT_NE(car, nullptr) << name;
    Steps(50);
    Sensors& s = *car->dt->sensors;
    EXPECT_TRUE(s.isNearGround) << name;
    EXPECT_TRUE(car->wheels->AllOnGround()) << name;
    EXPECT_NEAR(car->transform().Position().y, RestHeight(*car), 0.03f) << name;
    EXPECT_NEAR(engine::math::Distance(s.groundNormal, Vector3(0, 1, 0)), 0.0f, 1e-4f);
    EXPECT_NEAR(engine::math::Distance(s.groundCross, car->transform().Forward()), 0.0f, 1e-3f);
    EXPECT_EQ(s.timeAirborne, 0.0f);
    // The next car spawns on the same spot, so this one is removed and a step run before the loop
    // goes on.
    engine::Destroy(&car->gameObject());
    Steps(1);
  }
  EXPECT_TRUE(resets.empty());
}

TEST_F(GroundProbeTest, ReachFollowsTheProbePoints) {
  Ground();
  Car* car = Listened(SpawnCar());
  const float r = RestHeight(*car);
  // The downward search is 0.05 longer than the rest height: a height of 0.4 gives 0.45.
  EXPECT_NEAR(car->dt->sensors->groundSearchDistance, r + 0.05f, 1e-4f);
  EXPECT_GT(car->dt->sensors->forwardGroundSearchDistance, r);
}

// The underside still touches, but the forward probe looks past the edge of a crest.
TEST_F(GroundProbeTest, OverACrestTheCarFallsAlongTheUnitNormalWithoutDriving) {
  Ground(0.0f, Vector3(400, 1, 200), Vector3(0, 0, -99.5f));  // ends at z = 0.5
  Car* car = Listened(SpawnCar());
  Steps(3);
  StepProbe* probe = Probe(*car);
  Input(*car).throttle = 1;
  // Read just before the single step below, so written[0] differs from it by one step of the
  // model.
  const Vector3 before = Body(*car).Velocity();
  Steps(1);
  Sensors& s = *car->dt->sensors;
  EXPECT_FALSE(s.isNearGround);
  EXPECT_NEAR(engine::math::Magnitude(s.groundNormal), 1.0f, 1e-4f) << "the downward ray still hits";
  EXPECT_EQ(s.timeAirborne, 0.0f) << "time in the air counts only when the downward ray misses";
  ASSERT_EQ(probe->written.size(), 1u);
  EXPECT_NEAR(probe->written[0].z, before.z, 1e-4f) << "no motor forces";
  // Falling already, the velocity is off the heading: the air grip drops it by step * 10 too.
  ASSERT_LT(before.y, 0.0f);
  // The grip takes 0.02 * 10 = 0.2 and the fall adds fallFactor * 0.02. The track is flat, so its
  // normal is vertical and the whole change shows in y.
  EXPECT_NEAR(probe->written[0].y, before.y - 0.02f * 10 - car->dt->fallFactor * 0.02f, 1e-4f);
}

TEST_F(GroundProbeTest, UpsideDownCarIsResetOnceAfterTwoSeconds) {
  Ground();
  Car* car = Listened(SpawnCar(0, true, "Test", Vector3(0, 1.0f, 0)));
  // SpawnCar can only set the yaw, so the roll is applied afterwards.
  car->transform().SetRotation(engine::math::Euler(0, 0, 180));
  Steps(95);  // 1.9 s
  EXPECT_TRUE(resets.empty());
  EXPECT_FALSE(car->dt->sensors->isGroundBelow);
  Steps(30);  // 2.5 s
  EXPECT_EQ(resets.size(), 1u);
  // Nothing here rights the car, so it stays flipped. A counter restarted at about 2 s has reached
  // roughly 0.5 by 2.5 s; one left running would read 2.5.
  EXPECT_LT(car->dt->sensors->timeFlipped, 0.6f);
}

TEST_F(GroundProbeTest, LongJumpOverTrackIsNotReset) {
  Ground();
  Car* car = Listened(SpawnCar(0, true, "Test", Vector3(0, 90, 0)));
  // 150 steps are 3 s, longer than the 2 s after which a flipped car is reset.
  Steps(150);
  EXPECT_TRUE(resets.empty());
  EXPECT_TRUE(car->dt->sensors->isGroundBelow);
  EXPECT_GT(car->dt->sensors->timeAirborne, 2.9f);
}

TEST_F(GroundProbeTest, LandingShakesTheCameraByTimeInTheAir) {
  Ground();
  Car* car = Listened(SpawnCar(0, true, "Test", Vector3(0, 0.05f, 0)));
  Steps(20);
  EXPECT_TRUE(shakes.empty()) << "a drop shorter than 0.2 s does not shake";
  car->transform().SetPosition(car->transform().Position() + Vector3(0, 3, 0));
  float airborne = 0;
  for (int i = 0; i < 200 && shakes.empty(); ++i) {
    Steps(1);
    // The step that lands the car may already clear timeAirborne, so the last nonzero value is
    // kept to compare with the shake.
    if (car->dt->sensors->timeAirborne > 0) airborne = car->dt->sensors->timeAirborne;
  }
  ASSERT_EQ(shakes.size(), 1u);
  EXPECT_GT(airborne, 0.2f);
  EXPECT_NEAR(shakes[0], airborne * 0.5f, 1e-4f);
}

TEST_F(GroundProbeTest, SideSweepSteersAwayFromAWallAhead) {
  Ground();
  // The near face stands at x = 1.6 - 0.25 = 1.35, and the car's yaw of 20 degrees points it
  // there.
  Wall(Vector3(1.6f, 1, 0), Vector3(0.5f, 3, 60));
  Car* car = Listened(SpawnCar(0, true, "Test", Vector3(0, 0, 0), 20.0f));
  car->dt->avoidWalls = true;
  Steps(3);
  Body(*car).SetVelocity(car->transform().Forward() * 40.0f);
  const float yaw = car->transform().EulerAngles().y;
  Steps(1);
  // DeltaAngle is the signed shortest turn, so a negative value means the yaw decreased.
  EXPECT_LT(engine::math::DeltaAngle(yaw, car->transform().EulerAngles().y), -0.5f) << "turns left, away";
}

}  // namespace
}  // namespace vehicle_test
