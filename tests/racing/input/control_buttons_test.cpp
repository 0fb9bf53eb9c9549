/*
 * Checks how touches on the race buttons become the brake, drift and nitro state that
 * ControlButtons reports. Touches are simulated by calling the button handlers directly. Brake and
 * drift follow the BoolButton linked to them, while nitro is a switch that ToggleNitroAction
 * flips. The links are made by hand in the fixture or by path from a JSON scene.
 */
#include "racing/hud/control_buttons.h"

#include <gtest/gtest.h>

#include "core/touch/multi_touch_button.h"
#include "driver_input_test_support.h"
#include "platform/resources/object_template.h"
#include "racing/hud/bool_button.h"

namespace input_test {
namespace {

class ControlButtonsTest : public DriverInputTest {
 protected:
  void SetUp() override {
    DriverInputTest::SetUp();
    buttons = engine::GameObject::Create("ControlButtons")->AddComponent<ControlButtons>();
    brake = engine::GameObject::Create("Brake")->AddComponent<BoolButton>();
    // Only the brake is linked; drift stays without a button and has to read as released.
    buttons->brakeButton.Reset(brake);
  }
  ControlButtons* buttons = nullptr;
  BoolButton* brake = nullptr;
};

TEST_F(ControlButtonsTest, IsTheRacesInstanceAndStartsReleased) {
  EXPECT_EQ(ControlButtons::instance.Get(), buttons);
  EXPECT_FALSE(buttons->Brake());
  EXPECT_FALSE(buttons->Drift()) << "no drift button in this set";
  EXPECT_FALSE(buttons->Nitro());
}

TEST_F(ControlButtonsTest, HoldingBrakeWhileTappingNitroFlipsNitroOnce) {
  // The brake is never let go in this test, so it has to read pressed through both nitro taps.
  brake->OnTouchDown({5, 5});
  buttons->ToggleNitroAction();
  EXPECT_TRUE(buttons->Brake());
  EXPECT_TRUE(buttons->Nitro());
  buttons->ToggleNitroAction();
  EXPECT_TRUE(buttons->Brake());
  EXPECT_FALSE(buttons->Nitro()) << "two taps leave it off";
  // A third tap turns nitro on again, so that Reset has something to clear.
  buttons->ToggleNitroAction();
  buttons->Reset();
  EXPECT_FALSE(buttons->Nitro());
}

TEST_F(ControlButtonsTest, ANitroButtonCallsTheSwitchByName) {
  auto* nitroButton = engine::GameObject::Create("Nitro")->AddComponent<MultiTouchButton>();
  nitroButton->control.Reset(buttons);
  // The method is looked up by this string, so renaming ToggleNitroAction means changing it here
  // too.
  nitroButton->methodToCall = "ToggleNitroAction";
  nitroButton->OnTouchDown({0, 0});
  Frames(1);
  EXPECT_TRUE(buttons->Nitro());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(ControlButtonsTest, AButtonKeptPressedReadsPressedUntouchedAndAfterRelease) {
  engine::GameObject* object = engine::GameObject::Create("Held");
  auto* held = object->AddComponent<BoolButton>();
  held->keepPressed = true;
  // Runs after keepPressed is set, and the button has to read pressed before any touch arrives.
  held->Init();
  EXPECT_TRUE(held->isPressed);
  held->OnTouchDown({0, 0});
  held->OnTouchUp();
  EXPECT_TRUE(held->isPressed);
}

TEST_F(ControlButtonsTest, SwitchingAHeldButtonOffReleasesIt) {
  brake->OnTouchDown({0, 0});
  // No touch-up follows the held touch, so switching off has to clear the press itself, or the
  // button would come back still pressed.
  brake->Toggle(false);
  EXPECT_FALSE(brake->gameObject().ActiveSelf());
  EXPECT_FALSE(buttons->Brake());
  brake->Toggle(true);
  EXPECT_TRUE(brake->gameObject().ActiveSelf());
  EXPECT_FALSE(buttons->Brake());
}

TEST_F(ControlButtonsTest, ASceneSetsTheButtonsByPath) {
  // The paths start at the root's name and point to children listed after the component, so the
  // links have to work although their targets come later in the text.
  const engine::Json roots = engine::Json::parse(R"([
    {"name": "Controls", "components": [{"type": "ControlButtons",
        "fields": {"brakeButton": "Controls/Brake", "driftButton": "Controls/Drift"}}],
     "children": [
       {"name": "Brake", "components": [{"type": "BoolButton"}]},
       {"name": "Drift", "components": [{"type": "BoolButton", "fields": {"keepPressed": true}}]}
     ]}
  ])");
  engine::InstantiateRoots(roots, "controls");
  ASSERT_TRUE(ControlButtons::instance);
  // The scene's controls take over from the ones the fixture made.
  EXPECT_NE(ControlButtons::instance.Get(), buttons);
  EXPECT_FALSE(ControlButtons::instance->Brake());
  EXPECT_TRUE(ControlButtons::instance->Drift()) << "kept pressed from its creation";
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace input_test
