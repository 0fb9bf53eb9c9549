/*
 * Drives the keyboard and the named axes with scripted events and reads the result through Input
 * after running frames. A key is checked as the triple down, held and up for one frame, while an
 * axis is checked as a value that grows or falls with frame time. Scripted events wait until the
 * next frame takes them, so a test first queues its events and then runs frames.
 */
#include <gtest/gtest.h>

#include "input_test_fixture.h"
#include "support/log_capture.h"

namespace {

using engine::Input;
using engine::KeyCode;

// The three answers Input gives about one key in one frame. The defaulted comparison lets a test
// check them together.
struct KeyState {
  bool down, held, up;
  bool operator==(const KeyState&) const = default;
};

// Each call uses up one frame, so two calls in a row describe two successive frames. To see two
// keys in the same frame, one of them has to be read from Input directly.
KeyState NextFrame(KeyCode key) {
  engine::FrameLoop::RunFrames(1);
  return {Input::GetKeyDown(key), Input::GetKey(key), Input::GetKeyUp(key)};
}

// GoogleTest finds this by the type's namespace and prints the state in words when a comparison
// fails.
std::ostream& operator<<(std::ostream& out, const KeyState& s) {
  return out << "down " << s.down << " held " << s.held << " up " << s.up;
}

class Keys : public input_test::InputTest {};

TEST_F(Keys, GoDownStayHeldAndGoUpOneFrameEach) {
  Script().KeyDown(KeyCode::Space);
  EXPECT_EQ((KeyState{true, true, false}), NextFrame(KeyCode::Space));
  EXPECT_EQ((KeyState{false, true, false}), NextFrame(KeyCode::Space));
  Script().KeyDown(KeyCode::Space);  // a repeat changes nothing
  EXPECT_EQ((KeyState{false, true, false}), NextFrame(KeyCode::Space));
  Script().KeyUp(KeyCode::Space);
  EXPECT_EQ((KeyState{false, false, true}), NextFrame(KeyCode::Space));
  EXPECT_EQ((KeyState{false, false, false}), NextFrame(KeyCode::Space));
  EXPECT_EQ((KeyState{false, false, false}), NextFrame(KeyCode::A));
}

TEST_F(Keys, APressInsideOneFrameIsDownThenUp) {
  // The press and the release arrive together. The release is held back one frame, so a short
  // press is not lost to a game that looks once per frame.
  Script().KeyPress(KeyCode::LeftShift);
  EXPECT_EQ((KeyState{true, true, false}), NextFrame(KeyCode::LeftShift));
  EXPECT_EQ((KeyState{false, false, true}), NextFrame(KeyCode::LeftShift));
  EXPECT_EQ((KeyState{false, false, false}), NextFrame(KeyCode::LeftShift));
}

TEST_F(Keys, TheBackKeyCountsOncePerPress) {
  Script().KeyDown(KeyCode::Escape);
  engine::FrameLoop::RunFrames(1);
  EXPECT_TRUE(Input::BackKeyDown());
  engine::FrameLoop::RunFrames(1);
  EXPECT_FALSE(Input::BackKeyDown());
  Script().KeyUp(KeyCode::Escape);
  // Three changes are now waiting: up, down, up. A frame takes one of them for this key, so the
  // new press shows in the second frame and its release in the third.
  Script().KeyPress(KeyCode::Escape);
  engine::FrameLoop::RunFrames(1);
  EXPECT_FALSE(Input::BackKeyDown());  // this frame takes the release
  engine::FrameLoop::RunFrames(1);
  EXPECT_TRUE(Input::BackKeyDown());
  engine::FrameLoop::RunFrames(1);
  EXPECT_FALSE(Input::BackKeyDown());
}

TEST_F(Keys, LosingFocusReleasesHeldKeys) {
  Script().KeyDown(KeyCode::W);
  NextFrame(KeyCode::W);
  // A window without focus may not hear of the release, so the loss itself ends the key and gives
  // the usual up frame.
  Script().FocusLost();
  EXPECT_EQ((KeyState{false, false, true}), NextFrame(KeyCode::W));
  Script().KeyUp(KeyCode::W);  // the late release is nothing new
  EXPECT_EQ((KeyState{false, false, false}), NextFrame(KeyCode::W));
}

class Axes : public input_test::InputTest {};

TEST_F(Axes, HorizontalFollowsTheKeysAndFallsBack) {
  // Input is taken in at the start of a frame, over the time the last frame took (none before
  // the first frame).
  Script().KeyDown(KeyCode::RightArrow);
  // The first frame has no time to count, so ten steps of 1/60 s remain. Each adds 0.05, which
  // gives 0.5.
  engine::FrameLoop::RunFrames(11);
  EXPECT_NEAR(0.5f, Input::GetAxis("Horizontal"), 1e-4f);
  // Twenty more steps would reach 1.5, so the value is held at 1.
  engine::FrameLoop::RunFrames(20);
  EXPECT_FLOAT_EQ(1.0f, Input::GetAxis("Horizontal"));
  Script().KeyUp(KeyCode::RightArrow);
  engine::FrameLoop::RunFrames(10);
  EXPECT_NEAR(0.5f, Input::GetAxis("Horizontal"), 1e-4f);
  // The other way snaps through zero first.
  Script().KeyDown(KeyCode::A);
  // The axis stands at 0.5. It drops to zero and then takes one step of 0.05 the other way.
  // Without the snap it would read 0.45.
  engine::FrameLoop::RunFrames(1);
  EXPECT_NEAR(-0.05f, Input::GetAxis("Horizontal"), 1e-4f);
}

TEST_F(Axes, VerticalUsesUpDownAndWS) {
  Script().KeyDown(KeyCode::W);
  engine::FrameLoop::RunFrames(40);
  EXPECT_FLOAT_EQ(1.0f, Input::GetAxis("Vertical"));
  Script().KeyUp(KeyCode::W);
  Script().KeyDown(KeyCode::DownArrow);
  // Twenty steps are enough to go from zero to -1, so forty frames leave room and also show that
  // the value stops there.
  engine::FrameLoop::RunFrames(40);
  EXPECT_FLOAT_EQ(-1.0f, Input::GetAxis("Vertical"));
  EXPECT_FLOAT_EQ(0.0f, Input::GetAxis("Horizontal"));
}

TEST_F(Axes, AStickGivesItsValueWhereItLeansFurther) {
  Script().SetStick({-0.6f, 0.25f});
  // The stick's value is there at once. A key would have moved the axis by 0.05 at most in these
  // two frames.
  engine::FrameLoop::RunFrames(2);
  EXPECT_FLOAT_EQ(-0.6f, Input::GetAxis("Horizontal"));
  EXPECT_FLOAT_EQ(0.25f, Input::GetAxis("Vertical"));
}

TEST_F(Axes, AnUnknownAxisReadsZeroAndIsReportedOnce) {
  testing_support::LogCapture log;
  EXPECT_FLOAT_EQ(0.0f, Input::GetAxis("Throttle"));
  // The second read of the same unknown name still gives zero but must not add a second error to
  // the log.
  EXPECT_FLOAT_EQ(0.0f, Input::GetAxis("Throttle"));
  EXPECT_EQ(1u, log.Count(engine::LogLevel::Error));
  EXPECT_TRUE(log.Contains("[Input] No input axis named \"Throttle\""));
}

}  // namespace
