/*
 * Drives the swipe area with scripted fingers and checks when a vertical move turns on brake or
 * nitro and when it turns them off. Distances are given in screen heights, so the cases do not
 * depend on the resolution.
 */
#include <gtest/gtest.h>

#include "controls_test_support.h"
#include "platform/physics/box_collider.h"
#include "platform/render/screen.h"
#include "racing/hud/swipe_control.h"

namespace controls_test {
namespace {

using engine::Vector2;

// A positive move goes up the screen and is expected to brake; a negative one goes down and is
// expected to turn on nitro.
struct SwipeCase {
  const char* name;
  float heights;  // the move, in screen heights
  bool brake;
  bool nitro;
};

class SwipeControlTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    engine::GameObject* area = Pad("Swipe", 0);
    // Wide enough to take every finger of these swipes.
    area->GetComponent<engine::BoxCollider>()->SetSize(engine::Vector3(30, 30, 1));
    swipe = area->AddComponent<SwipeControl>();
    Frames(1);
  }
  static float Pixels(float heights) { return heights * static_cast<float>(engine::Screen::Height()); }
  SwipeControl* swipe = nullptr;
};

// The threshold lies between 0.15 and 0.25 of the screen height, the same in both directions. All
// cases share one swipe object, so the checks after release also show that the next case starts
// with clear flags and no counted finger.
TEST_F(SwipeControlTest, VerticalSwipesPastTheThresholdSetTheFlags) {
  const SwipeCase cases[] = {
      {"short up", 0.15f, false, false},
      {"short down", -0.15f, false, false},
      {"up", 0.25f, true, false},
      {"down", -0.25f, false, true},
  };
  for (const SwipeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Vector2 start = ScreenOf(0);
    Script().TouchDown(0, start);
    Frames(1);
    Script().TouchMove(0, start + Vector2(0, Pixels(c.heights)));
    Frames(1);
    EXPECT_EQ(swipe->brake, c.brake);
    EXPECT_EQ(swipe->nitro, c.nitro);
    Script().TouchUp(0);
    Frames(1);
    EXPECT_FALSE(swipe->brake);
    EXPECT_FALSE(swipe->nitro);
    EXPECT_EQ(swipe->touchCount, 0);
  }
}

TEST_F(SwipeControlTest, FlagsHoldUntilTheLastFingerLifts) {
  const Vector2 start = ScreenOf(0);
  Script().TouchDown(0, start);
  Frames(1);
  // The second finger lands 0.1 above the first, yet initCoord keeps the first finger's height.
  // Its later move to 0.3 is therefore measured from the first start, 0.3 and not 0.2.
  Script().TouchDown(1, start + Vector2(0, Pixels(0.1f)));
  Frames(1);
  EXPECT_EQ(swipe->touchCount, 2);
  EXPECT_FLOAT_EQ(swipe->initCoord, start.y / static_cast<float>(engine::Screen::Height()))
      << "the first finger's start counts";
  Script().TouchMove(1, start + Vector2(0, Pixels(0.3f)));
  Frames(1);
  EXPECT_TRUE(swipe->brake);
  // The finger that made the swipe lifts first. The flag depends on the touch count reaching zero,
  // not on which finger set it.
  Script().TouchUp(1);
  Frames(1);
  EXPECT_TRUE(swipe->brake) << "one finger still down";
  Script().TouchUp(0);
  Frames(1);
  EXPECT_FALSE(swipe->brake);
  // An end without a start (a release after the dispatcher's reset) does not go negative.
  swipe->OnTouchUp();
  EXPECT_EQ(swipe->touchCount, 0);
}

}  // namespace
}  // namespace controls_test
