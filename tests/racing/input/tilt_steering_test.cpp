/*
 * Follows a tilt reading from the emulated sensors through GyroControl to the steer value of the
 * driver. GyroControl picks a sensor when it starts, filters its sideways reading and divides it
 * by the sensitivity, limited to -1 to 1; the driver takes the result each frame. The instance is
 * shared by the drivers of a scene and made on demand. Tests therefore set the sensors, model and
 * options they want at the start before it exists, then run a few frames so that the value passes
 * through both objects.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "data/options.h"
#include "driver_input_test_support.h"
#include "platform/input/device_info.h"
#include "platform/scene/world.h"
#include "racing/vehicle/gyro_control.h"
#include "racing/vehicle/mobile_car_controller.h"

namespace input_test {
namespace {

// Names the sensor that the device should end up using, which is not the same as the sensors it
// has: the Gyroscope cases have both.
enum class Sensor { Gyroscope, AccelerometerOnly };

// The expected steer is tiltX / sensitivity held within -1 and 1, so -0.09 at 0.45 gives -0.2 and
// -0.3 at 0.2 gives -1 rather than -1.5.
struct TiltCase {
  Sensor sensor;
  float sensitivity;
  float tiltX;  // the sideways reading of the sensor in use
  float steer;
};

class TiltSteering : public DriverInputTest, public ::testing::WithParamInterface<TiltCase> {};

TEST_P(TiltSteering, TheSidewaysReadingOverTheSensitivitySteers) {
  const TiltCase& c = GetParam();
  // Set before the driver and its tilt source exist, so this covers the value read at the start.
  // Later changes have their own test.
  Options::SetGyroSensitivity(c.sensitivity);
  // The sensor not in use reads the opposite tilt, so reading the wrong one shows.
  if (c.sensor == Sensor::Gyroscope) {
    Sensors(true, true, c.tiltX, -c.tiltX);
  } else {
    Sensors(false, true, -c.tiltX, c.tiltX);
  }
  MobileCarController* driver = Driver();
  Frames(3);
  ASSERT_TRUE(GyroControl::instance);
  EXPECT_EQ(GyroControl::instance->deviceHasGyro, c.sensor == Sensor::Gyroscope);
  EXPECT_NEAR(driver->steer, c.steer, 1e-5f);
  // The limit yields exactly 1 or -1, so the tolerance used above would be too forgiving here.
  if (std::fabs(c.steer) == 1.0f) {
    EXPECT_EQ(driver->steer, c.steer) << "full lock is exactly 1";
  }
  // rawX keeps the reading before the sensitivity is applied.
  EXPECT_FLOAT_EQ(GyroControl::instance->rawX, c.tiltX);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TiltSteering,
    ::testing::Values(TiltCase{Sensor::Gyroscope, 0.45f, 0.0f, 0.0f},
                      TiltCase{Sensor::Gyroscope, 0.45f, 0.225f, 0.5f},
                      TiltCase{Sensor::Gyroscope, 0.45f, -0.09f, -0.2f},
                      TiltCase{Sensor::Gyroscope, 0.45f, 0.45f, 1.0f},
                      TiltCase{Sensor::Gyroscope, 0.45f, 0.8f, 1.0f},   // beyond the limit
                      TiltCase{Sensor::Gyroscope, 0.45f, -1.0f, -1.0f},  // lying on its side
                      TiltCase{Sensor::Gyroscope, 0.9f, 0.45f, 0.5f},    // less sensitive
                      TiltCase{Sensor::Gyroscope, 0.2f, 0.1f, 0.5f},     // more sensitive
                      TiltCase{Sensor::Gyroscope, 0.2f, -0.3f, -1.0f},
                      TiltCase{Sensor::AccelerometerOnly, 0.45f, 0.225f, 0.5f},
                      TiltCase{Sensor::AccelerometerOnly, 0.45f, -0.6f, -1.0f},
                      TiltCase{Sensor::AccelerometerOnly, 0.3f, 0.15f, 0.5f}));

// The same tilt of 0.3 gives 0.667 at 0.45, full lock at 0.3 and 0.5 at 0.6.
TEST_F(DriverInputTest, ChangingTheSensitivityDuringARaceTakesEffectAtOnce) {
  Sensors(true, true, 0.3f);
  MobileCarController* driver = Driver();
  Frames(2);
  EXPECT_NEAR(driver->steer, 0.3f / 0.45f, 1e-5f);
  Options::SetGyroSensitivity(0.3f);
  // Read before any frame runs: the new limit arrives with the change of the option and does not
  // wait for an update.
  EXPECT_FLOAT_EQ(GyroControl::instance->xLimit, 0.3f);
  Frames(2);
  EXPECT_EQ(driver->steer, 1.0f);
  Options::SetGyroSensitivity(0.6f);
  Frames(2);
  EXPECT_NEAR(driver->steer, 0.5f, 1e-5f);
}

// The stored setting may hold anything; a limit of 0 would divide by zero and a negative one
// would steer the wrong way.
class UnusableSensitivity : public DriverInputTest, public ::testing::WithParamInterface<float> {};

TEST_P(UnusableSensitivity, FallsBackToTheDefaultWithAWarning) {
  Options::SetGyroSensitivity(GetParam());
  Sensors(true, true, 0.225f);
  MobileCarController* driver = Driver();
  Frames(2);
  EXPECT_FLOAT_EQ(GyroControl::instance->xLimit, GyroControl::defaultXLimit);
  // A steer of 0.5 from a reading of 0.225 holds just for a limit of 0.45, the default.
  EXPECT_NEAR(driver->steer, 0.5f, 1e-5f);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[Gyro] Tilt sensitivity "));
}

TEST_P(UnusableSensitivity, SetDuringARaceItFallsBackToo) {
  // A strong left tilt, -0.9 / 0.45 = -2, limited to -1. Had a negative limit been accepted, the
  // car would steer right instead.
  Sensors(true, true, -0.9f);
  MobileCarController* driver = Driver();
  Frames(2);
  Options::SetGyroSensitivity(GetParam());
  Frames(2);
  EXPECT_FLOAT_EQ(GyroControl::instance->xLimit, GyroControl::defaultXLimit);
  EXPECT_EQ(driver->steer, -1.0f);
}

// Infinity is refused too: dividing by it would turn every tilt into 0 and leave the car without
// steering.
INSTANTIATE_TEST_SUITE_P(Values, UnusableSensitivity,
                         ::testing::Values(0.0f, -0.45f, std::numeric_limits<float>::quiet_NaN(),
                                           std::numeric_limits<float>::infinity()));

// A filter that mixes the new reading into the old value would stay at NaN for good once one got
// in. The second half therefore feeds a normal reading and expects normal steering.
TEST_F(DriverInputTest, AReadingThatIsNoNumberSteersStraight) {
  Sensors(false, true, 0.0f, std::numeric_limits<float>::quiet_NaN());
  MobileCarController* driver = Driver();
  Frames(3);
  EXPECT_EQ(driver->steer, 0.0f);
  Sensors(false, true, 0.0f, 0.225f);
  Frames(3);
  EXPECT_NEAR(driver->steer, 0.5f, 1e-5f) << "the bad reading does not stay in the filter";
}

// The first three fields describe the device, the last three what GyroControl should choose and
// log. Both uses flags are false when there is no sensor to read.
struct SensorChoiceCase {
  bool gyroscope;
  bool accelerometer;
  const char* model;
  bool usesGyro;
  bool usesAccel;
  const char* logLine;
};

class SensorChoice : public DriverInputTest, public ::testing::WithParamInterface<SensorChoiceCase> {};

TEST_P(SensorChoice, PicksTheSensorAndSaysSo) {
  const SensorChoiceCase& c = GetParam();
  // Model and sensors must be in place before Instance() below, because the choice is made when
  // the tilt source starts.
  engine::DeviceInfo::SetModel(c.model);
  Sensors(c.gyroscope, c.accelerometer, 0.45f, 0.45f);
  Frames(1);
  GyroControl* tilt = GyroControl::Instance();
  EXPECT_EQ(tilt->deviceHasGyro, c.usesGyro);
  EXPECT_EQ(tilt->deviceHasAccel, c.usesAccel);
  EXPECT_TRUE(log.Contains("[Gyro] Start Init"));
  EXPECT_TRUE(log.Contains(c.logLine)) << c.logLine;
  if (c.usesGyro || c.usesAccel) {
    // One frame of 1/60 second over 0.015 is about 1.11. It is checked just for devices that have
    // a sensor in use.
    EXPECT_NEAR(tilt->lowPassFilterFactor, (1.0f / 60.0f) / 0.015f, 1e-5f);
  }
  Frames(2);
  // The reading of 0.45 at the default limit is full input. Without a sensor the input stays 0
  // although the emulated readings are set.
  EXPECT_EQ(tilt->currentInput, c.usesGyro || c.usesAccel ? 1.0f : 0.0f);
  EXPECT_EQ(engine::Input::Gyro().Enabled(), c.usesGyro) << "only a gyroscope in use is switched on";
}

// The last device has both sensors, yet its model name sends it to the accelerometer. Its flags
// and its log line differ from those of the first row for that reason alone.
INSTANTIATE_TEST_SUITE_P(
    Devices, SensorChoice,
    ::testing::Values(SensorChoiceCase{true, true, "Pixel 7", true, false, "[Gyro] Found"},
                      SensorChoiceCase{false, true, "Pixel 7", false, true, "[Gyro] No gyro, switching to accel"},
                      SensorChoiceCase{false, false, "Pixel 7", false, false,
                                       "[Gyro] DEVICE HAS NO GYRO/ACCEL (what is this, a toaster?)"},
                      SensorChoiceCase{true, true, "Teyra myPhone 2", false, true, "[Gyro] Teyra : switching to accel"}));

TEST_F(DriverInputTest, ADeviceWithoutSensorsLogsAnErrorAndDrivesStraight) {
  Sensors(false, false, 0.45f, 0.45f);
  MobileCarController* driver = Driver();
  Frames(3);
  // One error in three frames: the lack of sensors is reported at the start, not on each update.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  EXPECT_EQ(driver->steer, 0.0f);
  EXPECT_EQ(driver->throttle, 1.0f);
}

TEST_F(DriverInputTest, EveryFrameLogsThePreviousGyroscopeReading) {
  Sensors(true, true, 0.25f);
  Driver();
  Frames(1);
  EXPECT_TRUE(log.Contains("[Gyro] Steer from Gyro: 0"));
  log.Clear();
  Frames(3);
  size_t lines = 0;
  for (const auto& line : log.Lines()) lines += line.text == "[Gyro] Steer from Gyro: 0.25" ? 1 : 0;
  EXPECT_EQ(lines, 3u);
}

TEST_F(DriverInputTest, OneTiltSourcePerSceneMadeAgainAfterTheSceneEnds) {
  Sensors(true, true, 0.1f);
  // Two drivers ask for a tilt source and must end up with the same one.
  MobileCarController* first = Driver("A");
  MobileCarController* second = Driver("B");
  Frames(1);
  EXPECT_EQ(engine::World::Get().FindObjectsOfType<GyroControl>().size(), 1u);
  EXPECT_EQ(first->gyro.Get(), second->gyro.Get());
  EXPECT_EQ(GyroControl::Instance(), first->gyro.Get());
  EXPECT_EQ(GyroControl::instance->gameObject().Name(), "GyroControl");

  // The tilt source ends with the scene, and the static reference must read as empty afterwards
  // instead of pointing at the old object. The two drivers are gone as well and are not used
  // below.
  engine::World::Get().DestroyNonPersistent();
  Frames(1);
  EXPECT_FALSE(GyroControl::instance);
  GyroControl* fresh = GyroControl::Instance();
  ASSERT_NE(fresh, nullptr);
  Frames(1);
  EXPECT_NEAR(fresh->currentInput, 0.1f / 0.45f, 1e-5f);
}

TEST_F(DriverInputTest, StopGyroStopsReadingAndSwitchesTheGyroscopeOff) {
  Sensors(true, true, 0.45f);
  Frames(1);
  GyroControl* tilt = GyroControl::Instance();
  Frames(1);
  EXPECT_TRUE(engine::Input::Gyro().Enabled());
  tilt->StopGyro();
  // The opposite tilt would turn the input from 1 to -1 if the source were still reading.
  Sensors(true, true, -0.45f);
  Frames(2);
  EXPECT_FALSE(engine::Input::Gyro().Enabled());
  EXPECT_EQ(tilt->currentInput, 1.0f) << "the last value stays";
  // Stopping also ends the link to the option, so a new sensitivity leaves the limit as it was.
  Options::SetGyroSensitivity(0.2f);
  EXPECT_FLOAT_EQ(tilt->xLimit, 0.45f) << "no longer follows the setting";
}

// On a desktop the steering keys lean the emulated gravity, which counts as a gyroscope.
TEST_F(DriverInputTest, OnADesktopTheSteeringKeysLeanTheTilt) {
  // No sensors are set up here, which leaves the fixture's desktop emulation in charge.
  MobileCarController* driver = Driver();
  Frames(2);
  EXPECT_TRUE(GyroControl::instance->deviceHasGyro);
  EXPECT_EQ(driver->steer, 0.0f);
  Script().KeyDown(engine::KeyCode::RightArrow);
  // 27 degrees of lean (0.45 of gravity sideways) take 4.5 frames at 360 degrees a second.
  Frames(3);
  // At 6 degrees a frame, three frames lean 18 degrees: sin 18 = 0.309, over 0.45 about 0.69. If
  // the lean reaches the driver one frame late it is 12 degrees and about 0.46. The range admits
  // both.
  EXPECT_GT(driver->steer, 0.3f);
  EXPECT_LT(driver->steer, 1.0f);
  Frames(5);
  EXPECT_EQ(driver->steer, 1.0f);
  Script().KeyUp(engine::KeyCode::RightArrow);
  Script().KeyDown(engine::KeyCode::A);
  // 30 frames cover 180 degrees, ample to come back from the right and lean fully to the left.
  Frames(30);
  EXPECT_EQ(driver->steer, -1.0f);
  Script().KeyUp(engine::KeyCode::A);
  Frames(30);
  // With no key held the lean returns to level by itself.
  EXPECT_NEAR(driver->steer, 0.0f, 1e-6f);
}

}  // namespace
}  // namespace input_test
