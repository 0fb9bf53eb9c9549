/*
 * Plays scripted keys to the keyboard driver and checks the steering, throttle, brake, drift and
 * nitro it derives, with held keys for all but nitro, which a key press switches.
 */
#include "racing/vehicle/editor_car_controller.h"

#include <gtest/gtest.h>

#include "driver_input_test_support.h"

namespace input_test {
namespace {

using engine::KeyCode;

TEST_F(DriverInputTest, TheDevelopmentDriverReadsTheKeyboard) {
  auto* driver = engine::GameObject::Create("Car")->AddComponent<EditorCarController>();
  Script().KeyDown(KeyCode::RightArrow);
  Script().KeyDown(KeyCode::UpArrow);
  Script().KeyDown(KeyCode::Space);
  // The axes are compared exactly, so they get half a second to settle at 1.
  Seconds(0.5f);
  EXPECT_EQ(driver->steer, 1.0f);
  EXPECT_EQ(driver->throttle, 1.0f);
  EXPECT_EQ(driver->brake, 0.0f);
  EXPECT_TRUE(driver->drift);
  EXPECT_FALSE(driver->nitro);

  Script().KeyUp(KeyCode::UpArrow);
  Script().KeyUp(KeyCode::Space);
  Script().KeyDown(KeyCode::DownArrow);
  Seconds(1.0f);
  EXPECT_EQ(driver->throttle, 0.0f);
  EXPECT_EQ(driver->brake, 1.0f) << "backward on the vertical axis brakes";
  EXPECT_FALSE(driver->drift);

  Script().KeyPress(KeyCode::LeftShift);
  Frames(2);
  EXPECT_TRUE(driver->nitro);
  Frames(5);
  EXPECT_TRUE(driver->nitro) << "holding nothing keeps it";
  // The second press has to undo the first.
  Script().KeyPress(KeyCode::LeftShift);
  Frames(2);
  EXPECT_FALSE(driver->nitro);
}

}  // namespace
}  // namespace input_test
