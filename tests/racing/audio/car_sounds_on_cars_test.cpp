/*
 * Drives spawned cars through the physics steps and checks that their mixers respond to what the
 * car really does. Each test lets the car settle for five steps, then changes its input or its
 * body's velocity and reads the state of CarSounds.
 */
#include <gtest/gtest.h>

#include "../vehicle/vehicle_test_support.h"
#include "racing/audio/car_sounds.h"
#include "racing/audio/register_types.h"

namespace vehicle_test {
namespace {

// Template cars whose mixers follow their own car.
class CarSoundsOnCarsTest : public VehicleTest {
 protected:
  void SetUp() override {
    VehicleTest::SetUp();
    }
};

TEST_F(CarSoundsOnCarsTest, NitroLightsTheBurstAndGoingOutTheTail) {
  Ground();
  Car* car = SpawnCar(0, false, "Car1");
  Steps(5);
  CarSounds& sounds = *CarSounds::Of(car->gameObject());
  Input(*car).nitro = true;
  Steps(1);
  // Confirms that the nitro itself lit in this step, so a failure below points to the sound and
  // not to the vehicle.
  ASSERT_TRUE(car->nitro->on);
  EXPECT_TRUE(sounds.nitroSource->start->IsPlaying());
  Input(*car).nitro = false;
  Steps(1);
  ASSERT_FALSE(car->nitro->on);
  EXPECT_TRUE(sounds.nitroSource->end->IsPlaying());
}

TEST_F(CarSoundsOnCarsTest, SlidingSidewaysSkidsAndDrivingStraightDoesNot) {
  Ground();
  Car* car = SpawnCar(0, false, "Car1");
  Steps(5);
  CarSounds& sounds = *CarSounds::Of(car->gameObject());
  Body(*car).SetVelocity(car->transform().Forward() * 10.0f);
  Steps(2);
  EXPECT_EQ(sounds.skidVolume, 0.0f);
  // Same speed as before, only turned sideways, so the direction of travel alone must raise the
  // skid from 0 to full.
  Body(*car).SetVelocity(car->transform().Right() * 10.0f);
  Steps(1);
  EXPECT_FLOAT_EQ(sounds.skidVolume, 1.0f);
}

TEST_F(CarSoundsOnCarsTest, HittingAWallHeadOnCrashesLoud) {
  Ground();
  Wall(Vector3(0, 1, 8), Vector3(20, 2, 1));
  Car* car = SpawnCar(0, false, "Car1");
  Steps(5);
  CarSounds& sounds = *CarSounds::Of(car->gameObject());
  Body(*car).SetVelocity(car->transform().Forward() * 25.0f);
  Input(*car).throttle = 1.0f;
  // Stops at the first step in which the crash sounds, so that volumeFactor is read at the impact;
  // 50 steps is only the cap if no crash comes.
  for (int i = 0; i < 50 && !sounds.crashHighSource->IsPlaying(); ++i) Steps(1);
  EXPECT_TRUE(sounds.crashHighSource->IsPlaying());
  EXPECT_GT(sounds.volumeFactor, 0.9f);
}

}  // namespace
}  // namespace vehicle_test
