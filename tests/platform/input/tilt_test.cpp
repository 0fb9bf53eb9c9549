#include "platform/input/tilt.h"

#include <gtest/gtest.h>

#include <cmath>

#include "input_test_fixture.h"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::Vector3;

void ExpectNear(const Vector3& expected, const Vector3& actual, float tolerance = 1e-4f) {
  EXPECT_NEAR(expected.x, actual.x, tolerance);
  EXPECT_NEAR(expected.y, actual.y, tolerance);
  EXPECT_NEAR(expected.z, actual.z, tolerance);
}

// A desktop has no motion sensors: the steering keys lean the gravity vector.
class EmulatedTilt : public input_test::InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    Input::Gyro().SetEnabled(true);
  }
};

TEST_F(EmulatedTilt, CountsAsAGyroscopeAndAnAccelerometer) {
  engine::FrameLoop::RunFrames(1);
  EXPECT_TRUE(engine::DeviceInfo::HasGyroscope());
  EXPECT_TRUE(engine::DeviceInfo::HasAccelerometer());
  EXPECT_TRUE(engine::DeviceInfo::TiltEmulated());
  ExpectNear({0, -1, 0}, Input::Gyro().Gravity());
  ExpectNear({0, -1, 0}, Input::Acceleration());
}

TEST_F(EmulatedTilt, KeysLeanGravitySmoothlyAndItComesBack) {
  // The first frame measures no time yet.
  Script().KeyDown(KeyCode::RightArrow);
  engine::FrameLoop::RunFrames(6);
  // 5 frames of 1/60 s at 360 degrees a second: 30 degrees.
  ExpectNear({0.5f, -std::sqrt(3.0f) / 2, 0}, Input::Gyro().Gravity());
  ExpectNear(Input::Gyro().Gravity(), Input::Acceleration());
  engine::FrameLoop::RunFrames(20);
  ExpectNear({1, 0, 0}, Input::Gyro().Gravity());

  Script().KeyUp(KeyCode::RightArrow);
  engine::FrameLoop::RunFrames(5);
  EXPECT_GT(Input::Gyro().Gravity().x, 0.0f);
  EXPECT_LT(Input::Gyro().Gravity().x, 1.0f);
  engine::FrameLoop::RunFrames(15);
  ExpectNear({0, -1, 0}, Input::Gyro().Gravity());

  Script().KeyDown(KeyCode::A);
  engine::FrameLoop::RunFrames(30);
  ExpectNear({-1, 0, 0}, Input::Gyro().Gravity());
}

TEST_F(EmulatedTilt, AStickLeansAsFarAsItIsPushed) {
  Script().SetStick({0.5f, 0.0f});
  engine::FrameLoop::RunFrames(30);
  ExpectNear({std::sqrt(0.5f), -std::sqrt(0.5f), 0}, Input::Gyro().Gravity());
}

TEST_F(EmulatedTilt, ADisabledGyroscopeReadsZero) {
  Input::Gyro().SetEnabled(false);
  engine::FrameLoop::RunFrames(1);
  ExpectNear({0, 0, 0}, Input::Gyro().Gravity());
  ExpectNear({0, -1, 0}, Input::Acceleration());
}

TEST_F(EmulatedTilt, KeepsAPositiveUpdateInterval) {
  EXPECT_FLOAT_EQ(1.0f / 60.0f, Input::Gyro().UpdateInterval());
  Input::Gyro().SetUpdateInterval(0.1f);
  EXPECT_FLOAT_EQ(0.1f, Input::Gyro().UpdateInterval());
  for (float bad : {0.0f, -1.0f, std::nanf("")}) Input::Gyro().SetUpdateInterval(bad);
  EXPECT_FLOAT_EQ(0.1f, Input::Gyro().UpdateInterval());
}

class SensorTilt : public input_test::InputTest {};

TEST_F(SensorTilt, ADeviceWithOnlyAnAccelerometerHasNoGyroscopeGravity) {
  engine::SensorReadings readings;
  readings.hasAccelerometer = true;
  readings.acceleration = {0.3f, -0.95f, 0.1f};
  Script().SetSensors(readings);
  Script().KeyDown(KeyCode::RightArrow);
  Input::Gyro().SetEnabled(true);
  engine::FrameLoop::RunFrames(10);
  EXPECT_FALSE(engine::DeviceInfo::HasGyroscope());
  EXPECT_TRUE(engine::DeviceInfo::HasAccelerometer());
  EXPECT_FALSE(engine::DeviceInfo::TiltEmulated());
  ExpectNear({0.3f, -0.95f, 0.1f}, Input::Acceleration());
  ExpectNear({0, 0, 0}, Input::Gyro().Gravity());
}

TEST_F(SensorTilt, AGyroscopeGivesTheSensorsGravity) {
  engine::SensorReadings readings;
  readings.hasGyroscope = true;
  readings.hasAccelerometer = true;
  readings.gravity = {-0.2f, -0.98f, 0.0f};
  Script().SetSensors(readings);
  Input::Gyro().SetEnabled(true);
  engine::FrameLoop::RunFrames(1);
  EXPECT_TRUE(engine::DeviceInfo::HasGyroscope());
  ExpectNear({-0.2f, -0.98f, 0.0f}, Input::Gyro().Gravity());
}

struct TurnCase {
  engine::ScreenTurn turn;
  Vector3 deviceDown;  // gravity in the device's frame with the screen held upright
};

TEST(DeviceToScreen, GravityPointsDownTheScreenHoweverTheScreenIsTurned) {
  const TurnCase cases[] = {{engine::ScreenTurn::Portrait, {0, -1, 0}},
                            {engine::ScreenTurn::PortraitFlipped, {0, 1, 0}},
                            {engine::ScreenTurn::LandscapeRightUp, {-1, 0, 0}},
                            {engine::ScreenTurn::LandscapeLeftUp, {1, 0, 0}}};
  for (const TurnCase& c : cases) {
    ExpectNear({0, -1, 0}, engine::DeviceToScreen(c.deviceDown, c.turn));
    ExpectNear({0, 0, -1}, engine::DeviceToScreen({0, 0, -1}, c.turn));
  }
  // Holding a landscape device with its right side up and then lowering the right end of the
  // screen tips gravity towards the screen's right.
  const Vector3 tipped = engine::DeviceToScreen({-0.8f, -0.6f, 0}, engine::ScreenTurn::LandscapeRightUp);
  EXPECT_GT(tipped.x, 0.0f);
}

TEST(GravityEstimator, FollowsAGyroscopeTurnAndKeepsUnitLength) {
  engine::GravityEstimator estimator;
  const float rate = 1.0f;  // radians a second, counter-clockwise about the screen's normal
  const float step = 1.0f / 60.0f;
  auto truth = [&](float t) {
    // Down, as the turning device sees it, turns the other way.
    return Vector3(-std::sin(rate * t), -std::cos(rate * t), 0.0f);
  };
  estimator.Step(truth(0), {0, 0, rate}, step);
  for (int i = 1; i <= 45; ++i) estimator.Step(truth(i * step), {0, 0, rate}, step);
  ExpectNear(truth(45 * step), estimator.Gravity(), 0.01f);
  EXPECT_NEAR(1.0f, glm::length(estimator.Gravity()), 1e-4f);
}

TEST(GravityEstimator, TrustsTheGyroscopeOverAShakeAndSettlesOnTheAccelerometer) {
  engine::GravityEstimator estimator;
  const float step = 1.0f / 60.0f;
  estimator.Step({0, -1, 0}, {0, 0, 0}, step);
  // A jolt reads as a big sideways pull while the device does not turn.
  estimator.Step({1, 0, 0}, {0, 0, 0}, step);
  EXPECT_LT(estimator.Gravity().x, 0.05f);
  // Held on its side for three seconds, it gets there.
  for (int i = 0; i < 180; ++i) estimator.Step({1, 0, 0}, {0, 0, 0}, step);
  ExpectNear({1, 0, 0}, estimator.Gravity(), 0.01f);
}

}  // namespace
