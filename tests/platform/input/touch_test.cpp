/*
 * Checks how scripted finger events turn into the touches a game sees frame by frame. Events queue
 * up until a frame runs, and one finger shows only one phase per frame, so a fast down and up is
 * spread over several frames. NextFrame runs one frame and returns the finger numbers with their
 * phases, in list order, while positions are read from Input afterwards. The tests also cover lost
 * focus, multi-touch switched off and the pointer position.
 */
#include <gtest/gtest.h>

#include "input_test_fixture.h"
#include "support/log_capture.h"

namespace {

using engine::Input;
using engine::Touch;
using engine::TouchPhase;
using engine::Vector2;

// The touches of the next frame as (finger, phase) pairs.
std::vector<std::pair<int, TouchPhase>> NextFrame() {
  // Each call takes one frame and whatever was scripted before it, so the order of script lines
  // and calls is what a test describes.
  engine::FrameLoop::RunFrames(1);
  std::vector<std::pair<int, TouchPhase>> seen;
  for (const Touch& t : Input::Touches()) seen.emplace_back(t.fingerId, t.phase);
  return seen;
}

using Seen = std::vector<std::pair<int, TouchPhase>>;

class Touches : public input_test::InputTest {};

TEST_F(Touches, ATapInsideOneFrameBeginsThenEndsInTheNext) {
  Script().Tap(0, {100, 200});
  EXPECT_EQ((Seen{{0, TouchPhase::Began}}), NextFrame());
  EXPECT_EQ(Vector2(100, 200), Input::GetTouch(0).position);
  EXPECT_EQ((Seen{{0, TouchPhase::Ended}}), NextFrame());
  EXPECT_EQ(Vector2(100, 200), Input::GetTouch(0).position);
  EXPECT_EQ(Seen{}, NextFrame());
}

TEST_F(Touches, ADragMovesWithItsDeltaThenStandsStill) {
  Script().TouchDown(2, {10, 10});
  EXPECT_EQ((Seen{{2, TouchPhase::Began}}), NextFrame());
  Script().TouchMove(2, {15, 10});
  Script().TouchMove(2, {30, 14});
  // Both moves fall into one frame and are merged. The delta runs from the last frame's position,
  // (30, 14) - (10, 10) = (20, 4), not from the step in between.
  EXPECT_EQ((Seen{{2, TouchPhase::Moved}}), NextFrame());
  EXPECT_EQ(Vector2(30, 14), Input::GetTouch(0).position);
  EXPECT_EQ(Vector2(20, 4), Input::GetTouch(0).deltaPosition);
  EXPECT_EQ((Seen{{2, TouchPhase::Stationary}}), NextFrame());
  EXPECT_EQ(Vector2(0, 0), Input::GetTouch(0).deltaPosition);
  // A move to where it already is is no move.
  Script().TouchMove(2, {30, 14});
  EXPECT_EQ((Seen{{2, TouchPhase::Stationary}}), NextFrame());
  Script().TouchMove(2, {40, 14});
  Script().TouchUp(2);
  // The move and the lift share this frame. Ended wins over Moved, but the position is still
  // brought up to date.
  EXPECT_EQ((Seen{{2, TouchPhase::Ended}}), NextFrame());
  EXPECT_EQ(Vector2(40, 14), Input::GetTouch(0).position);
}

TEST_F(Touches, ASwipeInsideOneFrameBeginsWhereItWentDown) {
  Script().TouchDown(0, {10, 10});
  Script().TouchMove(0, {50, 10});
  Script().TouchUp(0, Vector2(90, 10));
  // After a Began, the finger's later events wait, the move included. Otherwise the touch would
  // seem to start at x = 50 and the game would miss where the swipe began.
  EXPECT_EQ((Seen{{0, TouchPhase::Began}}), NextFrame());
  EXPECT_EQ(Vector2(10, 10), Input::GetTouch(0).position);
  EXPECT_EQ((Seen{{0, TouchPhase::Ended}}), NextFrame());
  EXPECT_EQ(Vector2(90, 10), Input::GetTouch(0).position);
}

TEST_F(Touches, TwoTapsOfOneFingerInsideOneFrameAreBothSeen) {
  Script().Tap(0, {1, 1});
  Script().Tap(0, {2, 2});
  // Four changes are waiting for one finger: down, up, down, up. They come out one per frame, so
  // four frames are needed and the second tap does not merge with the first.
  EXPECT_EQ((Seen{{0, TouchPhase::Began}}), NextFrame());
  EXPECT_EQ((Seen{{0, TouchPhase::Ended}}), NextFrame());
  EXPECT_EQ((Seen{{0, TouchPhase::Began}}), NextFrame());
  EXPECT_EQ(Vector2(2, 2), Input::GetTouch(0).position);
  EXPECT_EQ((Seen{{0, TouchPhase::Ended}}), NextFrame());
}

TEST_F(Touches, LosingFocusCancelsEveryFingerThatIsDown) {
  Script().TouchDown(0, {1, 1});
  Script().TouchDown(1, {2, 2});
  NextFrame();
  Script().TouchDown(2, {3, 3});  // goes down in the same frame as the focus loss
  Script().FocusLost();
  // Fingers 0 and 1 were already down and are cancelled at once. Finger 2 has to show its Began
  // first, so its cancel follows a frame later.
  EXPECT_EQ((Seen{{0, TouchPhase::Canceled}, {1, TouchPhase::Canceled}, {2, TouchPhase::Began}}), NextFrame());
  EXPECT_FALSE(Input::HasFocus());
  EXPECT_EQ((Seen{{2, TouchPhase::Canceled}}), NextFrame());
  // The ups that come late belong to no touch.
  Script().TouchUp(0);
  Script().TouchUp(1);
  Script().FocusGained();
  EXPECT_EQ(Seen{}, NextFrame());
  EXPECT_TRUE(Input::HasFocus());
  // A cancelled finger's number can be used again for a new touch.
  Script().Tap(0, {5, 5});
  EXPECT_EQ((Seen{{0, TouchPhase::Began}}), NextFrame());
}

TEST_F(Touches, AreListedInTheOrderTheFingersWentDown) {
  // The highest number goes down first, so a list sorted by number would fail the checks below.
  Script().TouchDown(3, {0, 0});
  NextFrame();
  Script().TouchDown(1, {0, 0});
  Script().TouchDown(0, {0, 0});
  EXPECT_EQ((Seen{{3, TouchPhase::Stationary}, {1, TouchPhase::Began}, {0, TouchPhase::Began}}), NextFrame());
  Script().TouchUp(3);
  // The lifted finger keeps its place for the frame in which it ends and leaves the list only in
  // the next one.
  EXPECT_EQ((Seen{{3, TouchPhase::Ended}, {1, TouchPhase::Stationary}, {0, TouchPhase::Stationary}}), NextFrame());
  EXPECT_EQ((Seen{{1, TouchPhase::Stationary}, {0, TouchPhase::Stationary}}), NextFrame());
}

TEST_F(Touches, WithMultiTouchOffOnlyTheFirstFingerIsFollowed) {
  Input::SetMultiTouchEnabled(false);
  Script().TouchDown(0, {0, 0});
  Script().TouchDown(1, {5, 5});
  EXPECT_EQ((Seen{{0, TouchPhase::Began}}), NextFrame());
  Script().TouchDown(2, {6, 6});
  Script().TouchMove(1, {7, 7});
  EXPECT_EQ((Seen{{0, TouchPhase::Stationary}}), NextFrame());
  // The first lifts; the others stay ignored until they lift too.
  Script().TouchUp(0);
  EXPECT_EQ((Seen{{0, TouchPhase::Ended}}), NextFrame());
  // No finger is followed now, but finger 1 went down while another one was, so its moves must not
  // start a touch halfway.
  Script().TouchMove(1, {8, 8});
  EXPECT_EQ(Seen{}, NextFrame());
  Script().TouchUp(1);
  Script().TouchUp(2);
  // Finger 1 has lifted since, so this is a fresh touch and is followed.
  Script().TouchDown(1, {9, 9});
  EXPECT_EQ((Seen{{1, TouchPhase::Began}}), NextFrame());
}

TEST_F(Touches, WithMultiTouchOffTheNextFingerWaitsForTheLastOnesEnd) {
  Input::SetMultiTouchEnabled(false);
  Script().TouchDown(0, {0, 0});
  NextFrame();
  Script().TouchUp(0);
  // The lift and the new finger arrive in the same frame. Showing both would put two touches in
  // the list, so the second finger begins one frame later.
  Script().TouchDown(1, {1, 1});
  EXPECT_EQ((Seen{{0, TouchPhase::Ended}}), NextFrame());
  EXPECT_EQ((Seen{{1, TouchPhase::Began}}), NextFrame());
}

TEST_F(Touches, WithMultiTouchOnEveryFingerIsFollowed) {
  ASSERT_TRUE(Input::MultiTouchEnabled());
  Script().TouchDown(0, {0, 0});
  Script().TouchDown(1, {5, 5});
  EXPECT_EQ((Seen{{0, TouchPhase::Began}, {1, TouchPhase::Began}}), NextFrame());
  Script().Tap(2, {6, 6});
  // The waiting is per finger: finger 1 ends in the same frame in which finger 2 begins, and only
  // the lift of finger 2 is put off.
  Script().TouchUp(1);
  EXPECT_EQ((Seen{{0, TouchPhase::Stationary}, {1, TouchPhase::Ended}, {2, TouchPhase::Began}}), NextFrame());
  EXPECT_EQ((Seen{{0, TouchPhase::Stationary}, {2, TouchPhase::Ended}}), NextFrame());
}

TEST_F(Touches, AnIndexOutOfRangeGivesNoFinger) {
  testing_support::LogCapture log;
  // A frame without touches leaves the list empty, so even index 0 is out of range. The read then
  // gives a touch with finger -1 and logs an error.
  NextFrame();
  const Touch none = Input::GetTouch(0);
  EXPECT_EQ(-1, none.fingerId);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[Input] No touch at index 0"));
}

TEST_F(Touches, ThePointerIsTheFirstTouchElseTheMouse) {
  Script().MouseMove({300, 40});
  NextFrame();
  EXPECT_EQ(Vector2(300, 40), Input::PointerPosition());
  // The mouse stays at (300, 40), so the new position shows that a touch goes before the mouse.
  Script().TouchDown(4, {12, 34});
  NextFrame();
  EXPECT_EQ(Vector2(12, 34), Input::PointerPosition());
}

}  // namespace
