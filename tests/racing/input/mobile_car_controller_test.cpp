/*
 * Checks how the phone controller turns tilt and on-screen buttons into steer, throttle, brake,
 * drift and nitro. The parameterised suite calls the pure function ShapeSteer with numbers and
 * needs no scene. The other tests build a driver through the shared fixture, set the sensor
 * readings or press buttons, run frames and read the driver's fields. Values reach those fields
 * during a frame, so a press or a new reading shows after the next Frames call, while ResetNitro
 * takes effect at once.
 */
#include "racing/vehicle/mobile_car_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "driver_input_test_support.h"
#include "racing/hud/bool_button.h"
#include "racing/hud/control_buttons.h"
#include "racing/vehicle/gyro_control.h"

namespace input_test {
namespace {

// Stands for a reading or setting that is no number. Comparisons with it are false, so a plain
// range check would let it through to the steering.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// One call of ShapeSteer: the first three fields are its arguments in order, steer is the expected
// result.
struct ShapeCase {
  float tilt;
  float deadzone;
  float quadThreshold;
  float steer;
};

class SteerShaping : public ::testing::TestWithParam<ShapeCase> {};

// The last two checks hold for every row whatever its expected value: the result is finite and
// stays within full lock on either side.
TEST_P(SteerShaping, DeadZoneThenLinearOrQuadratic) {
  const ShapeCase& c = GetParam();
  const float steer = MobileCarController::ShapeSteer(c.tilt, c.deadzone, c.quadThreshold);
  EXPECT_NEAR(steer, c.steer, 1e-5f) << "tilt " << c.tilt << " dead zone " << c.deadzone << " threshold "
                                     << c.quadThreshold;
  EXPECT_TRUE(std::isfinite(steer));
  EXPECT_LE(std::fabs(steer), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SteerShaping,
    ::testing::Values(
        // The defaults pass the tilt through.
        ShapeCase{0.3f, 0.0f, 1.0f, 0.3f}, ShapeCase{-1.0f, 0.0f, 1.0f, -1.0f}, ShapeCase{1.0f, 0.0f, 1.0f, 1.0f},
        // Inside the dead zone nothing, outside it the tilt over what is left.
        ShapeCase{0.1f, 0.2f, 1.0f, 0.0f}, ShapeCase{-0.19f, 0.2f, 1.0f, 0.0f}, ShapeCase{0.5f, 0.2f, 1.0f, 0.625f},
        ShapeCase{-0.5f, 0.2f, 1.0f, -0.625f},
        // Linear below the threshold (times it), quadratic above, keeping the sign.
        ShapeCase{0.4f, 0.0f, 0.5f, 0.2f}, ShapeCase{0.8f, 0.0f, 0.5f, 0.64f}, ShapeCase{-0.8f, 0.0f, 0.5f, -0.64f},
        // A dead zone of 1 or more leaves nothing to steer with, and divides by nothing.
        ShapeCase{1.0f, 1.0f, 1.0f, 0.0f}, ShapeCase{-1.0f, 1.0f, 1.0f, 0.0f}, ShapeCase{0.5f, 1.0f, 1.0f, 0.0f},
        ShapeCase{1.0f, 1.5f, 1.0f, 0.0f},
        // Just under 1 it steers fully, not beyond.
        ShapeCase{1.0f, 0.9999f, 1.0f, 1.0f}, ShapeCase{-1.0f, 0.9999f, 1.0f, -1.0f},
        // A dead zone below 0, or no number, is none.
        ShapeCase{0.5f, -0.5f, 1.0f, 0.5f}, ShapeCase{0.5f, kNaN, 1.0f, 0.5f},
        // A threshold above 1 would steer beyond full lock.
        ShapeCase{0.8f, 0.0f, 2.0f, 1.0f},
        // No number from the tilt source steers straight.
        ShapeCase{kNaN, 0.0f, 1.0f, 0.0f}));

TEST_F(DriverInputTest, ADeadZoneOfOneOnTheCarGivesNoSteeringAndNoNaN) {
  Sensors(true, true, 1.0f);
  MobileCarController* driver = Driver();
  // Set before the first frame, so no frame steers with the default dead zone.
  driver->deadzone = 1.0f;
  Frames(3);
  // The tilt source reports full input, which shows that the zero steer below comes from the dead
  // zone and not from a missing reading.
  EXPECT_EQ(GyroControl::instance->currentInput, 1.0f);
  EXPECT_EQ(driver->steer, 0.0f);
}

// The race's buttons as the scene holds them.
class WithButtons : public DriverInputTest {
 protected:
  // The base fixture must come first, since the objects below are created in the world it
  // prepares. The references are filled by hand because no scene file is loaded here.
  void SetUp() override {
    DriverInputTest::SetUp();
    engine::GameObject* set = engine::GameObject::Create("ControlButtons");
    buttons = set->AddComponent<ControlButtons>();
    brake = Button("Brake");
    drift = Button("Drift");
    buttons->brakeButton.Reset(brake);
    buttons->driftButton.Reset(drift);
  }
  // Needs buttons to be set already, as the new object is parented under it.
  BoolButton* Button(const char* name) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform().SetParent(&buttons->transform(), false);
    return object->AddComponent<BoolButton>();
  }

  // The world owns these objects, the pointers here only watch them. A test that destroys the set
  // must not use them afterwards.
  ControlButtons* buttons = nullptr;
  BoolButton* brake = nullptr;
  BoolButton* drift = nullptr;
};

TEST_F(WithButtons, AlwaysAcceleratesAndTakesBrakeDriftAndNitroFromTheButtons) {
  MobileCarController* driver = Driver();
  Frames(1);
  // The driver was given no reference; it found the set in the scene by itself within the first
  // frame.
  EXPECT_EQ(driver->buttons.Get(), buttons);
  EXPECT_EQ(driver->throttle, 1.0f);
  EXPECT_EQ(driver->brake, 0.0f);
  EXPECT_FALSE(driver->drift);
  EXPECT_FALSE(driver->nitro);

  brake->OnTouchDown({10, 10});
  drift->OnTouchDown({20, 10});
  // Brake and drift follow a held finger, while nitro flips on each call, so one call switches it
  // on and a second one off.
  buttons->ToggleNitroAction();
  Frames(1);
  EXPECT_EQ(driver->throttle, 1.0f) << "braking does not cut the throttle";
  EXPECT_EQ(driver->brake, 1.0f);
  EXPECT_TRUE(driver->drift);
  EXPECT_TRUE(driver->nitro);

  brake->OnTouchUp();
  drift->OnTouchUp();
  Frames(1);
  EXPECT_EQ(driver->brake, 0.0f);
  EXPECT_FALSE(driver->drift);
  EXPECT_TRUE(driver->nitro) << "nitro is a switch, not a hold";
  buttons->ToggleNitroAction();
  Frames(1);
  EXPECT_FALSE(driver->nitro);
}

// The driver copies nitro from the buttons each frame. Clearing just its own field would last
// until the next frame, so the reset has to reach the switch in the buttons as well.
TEST_F(WithButtons, AResetOfTheCarsNitroClearsTheSwitch) {
  MobileCarController* driver = Driver();
  buttons->ToggleNitroAction();
  Frames(1);
  ASSERT_TRUE(driver->nitro);
  driver->ResetNitro();
  // Both sides are checked before another frame runs, so the reset itself must have cleared them.
  EXPECT_FALSE(driver->nitro);
  EXPECT_FALSE(buttons->Nitro());
  Frames(1);
  EXPECT_FALSE(driver->nitro) << "the next frame does not light it again";
  buttons->ToggleNitroAction();
  Frames(1);
  EXPECT_TRUE(driver->nitro) << "the next tap lights it";
}

TEST_F(WithButtons, ButtonsMadeAfterTheCarAreFoundOnceTheyExist) {
  engine::World::Get().Destroy(&buttons->gameObject());
  MobileCarController* driver = Driver();
  // This frame searches and finds nothing. The failed search must not be remembered as final, or
  // the set made below would be missed.
  Frames(1);
  EXPECT_FALSE(driver->buttons);
  engine::GameObject* later = engine::GameObject::Create("LateButtons");
  ControlButtons* lateButtons = later->AddComponent<ControlButtons>();
  lateButtons->ToggleNitroAction();
  Frames(1);
  EXPECT_EQ(driver->buttons.Get(), lateButtons);
  EXPECT_TRUE(driver->nitro);
}

TEST_F(DriverInputTest, WithoutControlButtonsItDrivesOnTiltAlone) {
  Sensors(true, true, 0.225f);
  MobileCarController* driver = Driver();
  Frames(3);
  EXPECT_FALSE(driver->buttons);
  EXPECT_EQ(driver->throttle, 1.0f);
  EXPECT_EQ(driver->brake, 0.0f);
  EXPECT_FALSE(driver->drift);
  EXPECT_FALSE(driver->nitro);
  EXPECT_NEAR(driver->steer, 0.5f, 1e-5f);
  // With no buttons to copy from, the field is set by hand to show that ResetNitro clears it
  // without a button set to call.
  driver->nitro = true;
  driver->ResetNitro();
  EXPECT_FALSE(driver->nitro);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(WithButtons, SwitchedOffItZeroesItsValuesAndStopsWriting) {
  Sensors(true, true, 0.45f);
  MobileCarController* driver = Driver();
  // The buttons stay held and the tilt stays at full lock for the whole test, so anything that
  // still wrote to the driver after the switch-off would show up as a value other than 0.
  brake->OnTouchDown({0, 0});
  drift->OnTouchDown({0, 0});
  buttons->ToggleNitroAction();
  Frames(2);
  ASSERT_EQ(driver->steer, 1.0f);
  driver->Toggle(false);
  Frames(2);
  EXPECT_EQ(driver->steer, 0.0f);
  EXPECT_EQ(driver->throttle, 0.0f) << "an eliminated car coasts";
  EXPECT_EQ(driver->brake, 0.0f);
  EXPECT_FALSE(driver->drift);
  EXPECT_FALSE(driver->nitro);
  driver->Toggle(true);
  // One frame is enough to bring the values back, because the inputs were held all along.
  Frames(1);
  EXPECT_EQ(driver->throttle, 1.0f);
  EXPECT_EQ(driver->steer, 1.0f);
}

TEST_F(DriverInputTest, TheDebugTextShowsTheRawReadingAndTheSteering) {
  Sensors(true, true, -0.1f);
  MobileCarController* driver = Driver();
  EXPECT_EQ(driver->GetDebugString(), "") << "before it has a tilt source";
  Frames(2);
  // The first line is the raw reading, the second the steering: -0.1 / 0.45 = -0.222, shown with
  // two decimals.
  EXPECT_EQ(driver->GetDebugString(), "-0.10\n-0.22");
}

}  // namespace
}  // namespace input_test
