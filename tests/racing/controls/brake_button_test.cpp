/*
 * Checks how the brake button's pad looks and moves under scripted touches: it brightens while
 * held, follows the finger, and fades and glides back to rest after release. Most tests use the
 * control set from BuildSet and compare the pad's sprite alpha and position after a known stretch
 * of game time. The last one uses a lone button to show that pressing works without the visuals.
 */
#include <gtest/gtest.h>

#include "controls_test_support.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time/game_time.h"
#include "racing/hud/brake_button.h"
#include "racing/hud/control_buttons.h"

namespace controls_test {
namespace {

using engine::Vector2;
using engine::Vector3;

class BrakeButtonTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    BuildSet();
    Frames(1);
  }
  // The pause test sets the time scale to 0 and can leave early through its ASSERT, so the scale
  // is restored here and not at the end of that test.
  void TearDown() override {
    engine::Time::SetTimeScale(1.0f);
    ControlsTest::TearDown();
  }
  float Alpha() const { return brakePad->GetComponent<engine::SpriteRenderer>()->color.a; }
  Vector3 PadAt() const { return brakePad->transform().Position(); }
  // The pad is expected 2 units in front of the camera, though the button's collider stands at
  // depth 10.
  Vector3 UnderFinger(const Vector2& screen) const {
    return camera->ScreenToWorldPoint(Vector3(screen.x, screen.y, 2.0f));
  }
  static void ExpectNear(const Vector3& a, const Vector3& b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
  }
};

TEST_F(BrakeButtonTest, TakesTheSpritesColourAndRestsFaint) {
  const auto* sprite = brakePad->GetComponent<engine::SpriteRenderer>();
  EXPECT_EQ(brake->brakeTf.Get(), brakePad);
  EXPECT_FLOAT_EQ(sprite->color.r, 0.5f);
  EXPECT_FLOAT_EQ(sprite->color.g, 0.25f);
  // BuildSet gives the sprite an alpha of 1, so 0.2 comes from the button, while red and green are
  // kept. The rest position is the pad's local one, (0, -1, 0).
  EXPECT_FLOAT_EQ(Alpha(), 0.2f);
  ExpectNear(brake->initialPosition, Vector3(0, -1, 0), 1e-5f);
}

TEST_F(BrakeButtonTest, FadesInWhileHeldAndOutWhenReleasedNeverBelowAFifth) {
  Script().TouchDown(0, ScreenOf(-3));
  Frames(1);
  Seconds(0.2f);
  // Alpha rises by 2 per second from 0.2, so 0.2 s gives 0.2 + 0.4 = 0.6. The tolerance leaves
  // room for the extra frame that delivers the touch.
  EXPECT_NEAR(Alpha(), 0.6f, 0.05f);
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(Alpha(), 1.0f) << "full after 0.4 s of holding";

  Script().TouchUp(0);
  Frames(1);
  Seconds(0.2f);
  EXPECT_NEAR(Alpha(), 0.6f, 0.05f);
  // Another second at that rate would take 0.6 well below zero; the fade has to stop at 0.2.
  Seconds(1.0f);
  EXPECT_FLOAT_EQ(Alpha(), 0.2f);
}

TEST_F(BrakeButtonTest, FollowsTheFingerThenGlidesBackToRest) {
  const Vector2 down = ScreenOf(-3) + Vector2(10, 5);
  Script().TouchDown(0, down);
  Frames(1);
  ExpectNear(PadAt(), UnderFinger(down), 1e-4f);

  const Vector2 moved = ScreenOf(0);
  Script().TouchMove(0, moved);
  Frames(1);
  ExpectNear(PadAt(), UnderFinger(moved), 1e-4f);
  Seconds(0.5f);
  SCOPED_TRACE("it stays under a held finger");
  ExpectNear(PadAt(), UnderFinger(moved), 1e-4f);

  Script().TouchUp(0);
  Frames(1);
  const Vector3 offset = brakePad->transform().LocalPosition() - brake->initialPosition;
  Frames(1);
  const Vector3 next = brakePad->transform().LocalPosition() - brake->initialPosition;
  // Each frame closes 3 x 1/60 of the gap.
  EXPECT_NEAR(next.x, offset.x * 0.95f, 1e-3f);
  // About 240 frames leave 0.95^240, roughly 0.000005 of the gap, far inside the tolerance.
  Seconds(4.0f);
  ExpectNear(brakePad->transform().LocalPosition(), brake->initialPosition, 1e-3f);
}

TEST_F(BrakeButtonTest, StandsStillDuringThePause) {
  Script().TouchDown(0, ScreenOf(-3));
  Frames(1);
  Seconds(0.2f);
  engine::Time::SetTimeScale(0.0f);
  const float held = Alpha();
  // Has to be clearly above the resting 0.2, or the fade checked at the end would have no room to
  // show.
  ASSERT_GT(held, 0.3f);
  Frames(30);
  EXPECT_FLOAT_EQ(Alpha(), held);

  Script().TouchUp(0);
  Frames(1);
  const Vector3 at = PadAt();
  Frames(30);
  EXPECT_FLOAT_EQ(Alpha(), held);
  ExpectNear(PadAt(), at, 0.0f);
  EXPECT_FALSE(buttons->Brake()) << "the release itself still counts";

  engine::Time::SetTimeScale(1.0f);
  Seconds(0.1f);
  EXPECT_LT(Alpha(), held);
}

// Built on ControlsTest without BuildSet, so the button has no control set as parent and no sprite
// or camera assigned. The error count shows that running without them logs no errors.
TEST_F(ControlsTest, ABrakeWithoutSpriteOrCameraStillBrakes) {
  auto* bare = Pad("Bare", 0)->AddComponent<BrakeButton>();
  Frames(1);
  Script().TouchDown(0, ScreenOf(0));
  Frames(2);
  EXPECT_TRUE(bare->isPressed);
  Script().TouchUp(0);
  Frames(2);
  EXPECT_FALSE(bare->isPressed);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace controls_test
