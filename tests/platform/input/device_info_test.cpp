/*
 * Checks the facts DeviceInfo keeps about the screen, the model and the sensors: their values
 * after a reset, how bad values are corrected, and that given values are read back. The facts are
 * static, so each test sets the ones it reads.
 */
#include "platform/input/device_info.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::DeviceInfo;

class DeviceFacts : public testing_support::EngineTest {};

TEST_F(DeviceFacts, StartAsADesktopWithoutAWindow) {
  DeviceInfo::Reset();
  EXPECT_EQ(1920, DeviceInfo::ScreenWidth());
  EXPECT_EQ(1080, DeviceInfo::ScreenHeight());
  EXPECT_FLOAT_EQ(0.0f, DeviceInfo::Dpi());
  EXPECT_EQ("Desktop", DeviceInfo::Model());
  EXPECT_TRUE(DeviceInfo::HasGyroscope());
  EXPECT_TRUE(DeviceInfo::TiltEmulated());
}

TEST_F(DeviceFacts, KeepAScreenOfAtLeastOnePixelAndADensityThatIsKnownOrZero) {
  DeviceInfo::SetScreen(1080, 1920, 480.0f);
  EXPECT_EQ(1080, DeviceInfo::ScreenWidth());
  EXPECT_EQ(1920, DeviceInfo::ScreenHeight());
  EXPECT_FLOAT_EQ(480.0f, DeviceInfo::Dpi());
  // Zero and negative sizes both become 1. A density that is negative, not a number or infinite
  // becomes 0, which stands for unknown.
  for (float bad : {-3.0f, std::nanf(""), INFINITY}) {
    DeviceInfo::SetScreen(0, -5, bad);
    EXPECT_EQ(1, DeviceInfo::ScreenWidth());
    EXPECT_EQ(1, DeviceInfo::ScreenHeight());
    EXPECT_FLOAT_EQ(0.0f, DeviceInfo::Dpi());
  }
}

TEST_F(DeviceFacts, TakeTheModelAndSensorsTheyAreGiven) {
  DeviceInfo::SetModel("myPhone X2");
  DeviceInfo::SetSensors(false, true, false);
  EXPECT_EQ("myPhone X2", DeviceInfo::Model());
  EXPECT_FALSE(DeviceInfo::HasGyroscope());
  EXPECT_TRUE(DeviceInfo::HasAccelerometer());
  EXPECT_FALSE(DeviceInfo::TiltEmulated());
}

}  // namespace
