/*
 * Exercises the whole touch path, from scripted fingers through the dispatcher to the brake and
 * nitro buttons, and reads the result back from the control set and from the car's driver. The
 * brake is on while a finger holds it, whereas nitro is a switch that each press flips, with a
 * glow that follows the finger. Further tests hide the set, a single button or the dispatcher
 * during a touch, and the last one loads the set from JSON to check its references.
 */
#include <gtest/gtest.h>

#include <memory>

#include "controls_test_support.h"
#include "core/touch/mtouch_scam_controller.h"
#include "data/options.h"
#include "platform/render/material.h"
#include "platform/resources/object_template.h"
#include "platform/store/key_value_store.h"
#include "platform/store/memory_key_value_store.h"
#include "racing/hud/bool_button.h"
#include "racing/hud/brake_button.h"
#include "racing/hud/control_buttons.h"
#include "racing/hud/nitro_button.h"
#include "racing/vehicle/mobile_car_controller.h"

namespace controls_test {
namespace {

using engine::Vector2;

class TouchControlsTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    BuildSet();
    Frames(1);
  }
  float Glow() const { return nitroMat->GetFloat("_ColorAmp"); }
  // Press and release each get their own frame, so the dispatcher sees the button held in between.
  // Starting from off, one call leaves nitro on.
  void TapNitro(int finger) {
    Script().TouchDown(finger, ScreenOf(3));
    Frames(1);
    Script().TouchUp(finger);
    Frames(1);
  }
};

// Two fingers are tracked independently. The nitro switch flips on the press and the glow goes
// from 1.0 to 1.3; on release the glow drops back while the switch keeps its value.
TEST_F(TouchControlsTest, BrakeHeldByOneFingerWhileAnotherTapsNitro) {
  EXPECT_EQ(Glow(), 1.0f) << "the nitro button starts unlit";
  Script().TouchDown(0, ScreenOf(-3));
  Frames(1);
  EXPECT_TRUE(buttons->Brake());
  EXPECT_FALSE(buttons->Nitro());

  Script().TouchDown(1, ScreenOf(3));
  Frames(1);
  EXPECT_TRUE(buttons->Brake());
  EXPECT_TRUE(buttons->Nitro());
  EXPECT_EQ(Glow(), 1.3f);

  Script().TouchUp(1);
  Frames(1);
  EXPECT_TRUE(buttons->Brake()) << "lifting the nitro finger leaves the brake held";
  EXPECT_TRUE(buttons->Nitro()) << "the switch stays on after the tap";
  EXPECT_EQ(Glow(), 1.0f);

  // x = 0 is outside the brake's collider, which spans -4 to -2. The press belongs to the finger
  // that started it, so leaving the collider does not end it.
  Script().TouchMove(0, ScreenOf(0));
  Frames(1);
  EXPECT_TRUE(buttons->Brake()) << "a finger sliding off the brake still holds it";
  Script().TouchUp(0);
  Frames(1);
  EXPECT_FALSE(buttons->Brake());
  EXPECT_TRUE(buttons->Nitro());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(TouchControlsTest, ThePlayersDriverReadsTheHeldBrakeAndTheNitroSwitch) {
  // The memory store goes in before the options are reset and the driver is created, so that both
  // work on it and not on saved data.
  engine::Store::Install(std::make_unique<engine::MemoryKeyValueStore>());
  Options::Reset();
  auto* driver = engine::GameObject::Create("Car")->AddComponent<MobileCarController>();
  Frames(1);
  Script().TouchDown(0, ScreenOf(-3));
  Frames(1);
  Script().TouchDown(1, ScreenOf(3));
  Frames(1);
  Script().TouchUp(1);
  Frames(1);
  // Brake and throttle are both 1: holding the brake does not cut the driver's throttle. Nitro is
  // still read as on although its finger has already lifted.
  EXPECT_EQ(driver->brake, 1.0f);
  EXPECT_TRUE(driver->nitro);
  EXPECT_EQ(driver->throttle, 1.0f);
  // Clears the switch in the control set directly, before another frame runs. The driver's own
  // nitro value is checked after the next frame.
  driver->ResetNitro();
  EXPECT_FALSE(buttons->Nitro()) << "the car's nitro reset clears the switch";
  Script().TouchUp(0);
  Frames(1);
  EXPECT_EQ(driver->brake, 0.0f);
  EXPECT_FALSE(driver->nitro);
  // The world is reset while the store is still installed, so the car goes first and the store
  // last. The fixture's object pointers must not be used after this.
  engine::World::Get().Reset();
  Options::Reset();
  engine::Store::Install(nullptr);
}

TEST_F(TouchControlsTest, EachNitroTapFlipsTheSwitch) {
  for (int taps = 1; taps <= 4; ++taps) {
    TapNitro(taps);
    EXPECT_EQ(buttons->Nitro(), taps % 2 == 1) << "after " << taps << " taps";
  }
  // Two taps quicker than a frame each.
  Script().Tap(7, ScreenOf(3));
  Frames(1);
  // The second quick tap starts from on and turns the switch off. Losing either tap would leave it
  // on.
  Script().Tap(8, ScreenOf(3));
  Frames(2);
  EXPECT_FALSE(buttons->Nitro());
  EXPECT_EQ(Glow(), 1.0f);

  // Tap 9 turns the switch on and Reset turns it off. Tap 10 then lights it, which shows that the
  // next flip starts from the cleared state and not from the one before Reset.
  TapNitro(9);
  buttons->Reset();
  EXPECT_FALSE(buttons->Nitro()) << "the car's nitro reset clears the switch";
  TapNitro(10);
  EXPECT_TRUE(buttons->Nitro()) << "and the next tap lights it again";
}

TEST_F(TouchControlsTest, SwitchingTheSetOffReleasesAHeldBrake) {
  Script().TouchDown(0, ScreenOf(-3));
  Frames(1);
  ASSERT_TRUE(buttons->Brake());

  // No frame runs before the checks, so the release has to happen inside Toggle. It cannot wait
  // for the dispatcher, since the finger stays down.
  buttons->Toggle(false);
  EXPECT_FALSE(buttons->gameObject().ActiveSelf());
  EXPECT_FALSE(buttons->Brake());
  Frames(1);
  EXPECT_FALSE(buttons->Brake()) << "the finger still down does not press it again";

  // A new finger on the hidden set presses nothing; the old one's end is harmless.
  Script().TouchDown(1, ScreenOf(-3));
  Script().TouchUp(0);
  Frames(1);
  EXPECT_FALSE(buttons->Brake());
  // Lifted while the set is still hidden, so no finger is down when it is shown again and the
  // brake must read released.
  Script().TouchUp(1);
  Frames(1);

  buttons->Toggle(true);
  EXPECT_TRUE(buttons->gameObject().ActiveSelf());
  EXPECT_FALSE(buttons->Brake());
  Script().TouchDown(2, ScreenOf(-3));
  Frames(1);
  EXPECT_TRUE(buttons->Brake()) << "shown again, it works";
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

// Here the button itself is hidden, not the whole set. Showing it again does not bring the old
// press back, even though finger 0 is still down.
TEST_F(TouchControlsTest, SwitchingAHeldButtonOffReleasesIt) {
  Script().TouchDown(0, ScreenOf(-3));
  Frames(1);
  brake->Toggle(false);
  EXPECT_FALSE(brake->gameObject().ActiveSelf());
  EXPECT_FALSE(buttons->Brake());
  brake->Toggle(true);
  EXPECT_FALSE(buttons->Brake());

  // A button kept pressed returns to pressed, its released state.
  brake->keepPressed = true;
  Script().TouchUp(0);
  // Finger 0 has lifted by now, so this is a new press. Hiding the button then returns it to its
  // resting value, which keepPressed makes true.
  Script().TouchDown(1, ScreenOf(-3));
  Frames(1);
  brake->Toggle(false);
  EXPECT_TRUE(buttons->Brake());
}

TEST_F(TouchControlsTest, TheDispatcherSwitchedOffReleasesTheBrakeAndLightsNitroDown) {
  Script().TouchDown(0, ScreenOf(-3));
  Script().TouchDown(1, ScreenOf(3));
  Frames(1);
  ASSERT_TRUE(buttons->Brake());
  ASSERT_EQ(Glow(), 1.3f);
  // Both buttons are released without another frame. The brake goes off and the glow falls to 1.0,
  // but nitro stays on, because a release does not touch the switch.
  dispatcher->Toggle(false);
  EXPECT_FALSE(buttons->Brake());
  EXPECT_EQ(Glow(), 1.0f);
  EXPECT_TRUE(buttons->Nitro()) << "releasing changes nothing but the highlight";
}

// The set is a plain local object with no game object and no buttons assigned, so each getter has
// to cope with an empty reference and return false.
TEST(ControlButtonsReads, NoSteeringButtonsAndNoneSetReadsReleased) {
  ControlButtons set;
  EXPECT_FALSE(set.Throttle());
  EXPECT_FALSE(set.Brake());
  EXPECT_FALSE(set.Drift());
  EXPECT_FALSE(set.Nitro());
  EXPECT_FALSE(set.Left());
  EXPECT_FALSE(set.Right());
}

TEST_F(ControlsTest, ASceneWiresTheWholeSet) {
  // The set's references name children by path, and those children come later in the text than the
  // component that uses them. No material is given for NitroTouch and no brakeTf for Brake; both
  // have to be found by the buttons themselves.
  const engine::Json roots = engine::Json::parse(R"([
    {"name": "Controls", "components": [{"type": "ControlButtons", "fields": {
        "throttleButton": "Controls/Throttle", "brakeButton": "Controls/Brake",
        "driftButton": "Controls/Drift", "nitroButton1": "Controls/Nitro1",
        "nitroButton2": "Controls/Nitro2"}}],
     "children": [
       {"name": "Throttle", "components": [{"type": "BoolButton", "fields": {"keepPressed": true}}]},
       {"name": "Brake", "components": [{"type": "BrakeButton", "fields": {
           "brakeRenderer": "Controls/Brake/Pad", "rect": [0, 0, 1, 1]}}],
        "children": [{"name": "Pad", "position": [1, 2, 0], "components": [
           {"type": "SpriteRenderer", "fields": {"color": [1, 0, 0, 1]}}]}]},
       {"name": "Drift", "components": [{"type": "BoolButton"}]},
       {"name": "Nitro1", "components": [{"type": "BoolButton"}]},
       {"name": "Nitro2", "components": [{"type": "BoolButton"}]},
       {"name": "NitroTouch", "components": [{"type": "MeshRenderer"},
           {"type": "NitroButton", "fields": {"control": "Controls#ControlButtons",
                                               "methodToCall": "ToggleNitroAction"}}]}
     ]}
  ])");
  engine::InstantiateRoots(roots, "controls");
  Frames(1);
  ASSERT_TRUE(ControlButtons::instance);
  // The instance is held as a base type. The cast to a reference throws if another class is
  // installed, which fails the test at this point.
  auto& set = dynamic_cast<ControlButtons&>(*ControlButtons::instance);
  ASSERT_TRUE(set.throttleButton && set.brakeButton && set.driftButton);
  EXPECT_TRUE(set.nitroButton1 && set.nitroButton2);
  EXPECT_TRUE(set.Throttle()) << "kept pressed from its creation";
  // Calls the button directly, without the dispatcher, as this scene is about wiring and not about
  // hit testing.
  set.throttleButton->OnTouchDown(Vector2(0, 0));
  set.throttleButton->OnTouchUp();
  EXPECT_TRUE(set.Throttle()) << "and back to pressed after release";
  EXPECT_FALSE(set.Brake());
  EXPECT_FALSE(set.Drift());

  auto* pad = dynamic_cast<BrakeButton*>(set.brakeButton.Get());
  ASSERT_NE(pad, nullptr);
  ASSERT_TRUE(pad->brakeTf);
  EXPECT_EQ(pad->brakeTf->Name(), "Pad");
  // Red comes from the Pad sprite's colour and the height of 2 from its local position [1, 2, 0],
  // so the button took both from the referenced renderer.
  EXPECT_FLOAT_EQ(pad->color.r, 1.0f);
  EXPECT_FLOAT_EQ(pad->initialPosition.y, 2.0f);

  engine::Transform* touch = set.gameObject().transform().Find("NitroTouch");
  ASSERT_NE(touch, nullptr);
  auto* nitroTouch = touch->gameObject().GetComponent<NitroButton>();
  ASSERT_TRUE(nitroTouch && nitroTouch->mat) << "the material comes from its own renderer";
  EXPECT_EQ(nitroTouch->mat->GetFloat("_ColorAmp"), 1.0f);
  // ToggleNitroAction is found by name on the referenced set and turns nitro on, although neither
  // nitroButton1 nor nitroButton2 is pressed.
  nitroTouch->OnTouchDown(Vector2(0, 0));
  Frames(1);
  EXPECT_TRUE(set.Nitro());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace controls_test
