/*
 * Feeds frame lengths to Time by hand and checks the clocks it derives from them. BeginFrame takes
 * the real seconds since the last frame, cuts and scales them, and returns how many fixed steps
 * are due; BeginFixedStep and EndFixedStep switch the visible clock to the step's and back.
 */
#include <gtest/gtest.h>

#include "platform/time/game_time.h"
#include "support/engine_fixture.h"

namespace {

using engine::Time;

// Drives Time directly, the way the main loop does.
class GameTimeTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Zero turns the fixed frame delta off, so the lengths handed to BeginFrame count.
    Time::SetFixedFrameDelta(0.0f);
  }
};

TEST_F(GameTimeTest, ScaledTimeFollowsTheTimeScaleAndUnscaledTimeDoesNot) {
  Time::SetTimeScale(0.5f);
  Time::BeginFrame(0.1);
  EXPECT_FLOAT_EQ(0.05f, Time::DeltaTime());
  EXPECT_FLOAT_EQ(0.1f, Time::UnscaledDeltaTime());
  EXPECT_FLOAT_EQ(0.05f, Time::GameTime());
  EXPECT_FLOAT_EQ(0.1f, Time::UnscaledTime());
}

TEST_F(GameTimeTest, ScaleZeroFreezesGameTimeAndTakesNoFixedSteps) {
  Time::SetTimeScale(0.0f);
  int steps = 0;
  // Ten frames of 0.05 add up to 0.5 s of unscaled time while the scaled clock stands still.
  for (int i = 0; i < 10; ++i) steps += Time::BeginFrame(0.05);
  EXPECT_EQ(0, steps);
  EXPECT_EQ(0.0f, Time::GameTime());
  EXPECT_EQ(0.0f, Time::DeltaTime());
  EXPECT_NEAR(0.5f, Time::UnscaledTime(), 1e-5f);
}

TEST_F(GameTimeTest, NegativeScalesClampToZero) {
  Time::SetTimeScale(-2.0f);
  EXPECT_EQ(0.0f, Time::TimeScale());
}

TEST_F(GameTimeTest, FixedStepsComeFromAnAccumulator) {
  EXPECT_FLOAT_EQ(0.02f, Time::FixedDeltaTime());
  EXPECT_EQ(0, Time::BeginFrame(0.015));  // 0.015 in the accumulator
  EXPECT_EQ(1, Time::BeginFrame(0.015));  // 0.030: one step, 0.010 left
  EXPECT_EQ(1, Time::BeginFrame(0.015));  // 0.025
  EXPECT_EQ(0, Time::BeginFrame(0.010));  // 0.015
  EXPECT_EQ(2, Time::BeginFrame(0.030));  // 0.045
  // The last frame took two steps out of 0.045 and left 0.005, a quarter of a step.
  EXPECT_NEAR(0.25f, Time::FixedStepAlpha(), 1e-3f);
}

TEST_F(GameTimeTest, ALongFrameIsCutToTheMaximumDelta) {
  EXPECT_NEAR(1.0f / 3.0f, Time::MaximumDeltaTime(), 1e-6f);
  const int steps = Time::BeginFrame(5.0);
  EXPECT_NEAR(1.0f / 3.0f, Time::UnscaledDeltaTime(), 1e-6f);
  EXPECT_NEAR(1.0f / 3.0f, Time::DeltaTime(), 1e-6f);
  // A third of a second holds 16 whole steps of 0.02 (16.67); uncut, the five seconds would have
  // asked for 250.
  EXPECT_EQ(16, steps);
}

TEST_F(GameTimeTest, InsideAFixedStepDeltaAndTimeAreTheStepsOwn) {
  Time::BeginFrame(0.05);
  // Two steps are due in this frame. The first one sees its own end, 0.02, as the time, although
  // the frame already stands at 0.05.
  Time::BeginFixedStep();
  EXPECT_TRUE(Time::InFixedStep());
  EXPECT_FLOAT_EQ(0.02f, Time::DeltaTime());
  EXPECT_FLOAT_EQ(0.02f, Time::GameTime());
  Time::EndFixedStep();
  EXPECT_FALSE(Time::InFixedStep());
  EXPECT_FLOAT_EQ(0.05f, Time::DeltaTime());
  EXPECT_FLOAT_EQ(0.05f, Time::GameTime());
}

TEST_F(GameTimeTest, FrameCountCountsFrames) {
  EXPECT_EQ(0, Time::FrameCount());
  Time::BeginFrame(0.01);
  Time::BeginFrame(0.01);
  EXPECT_EQ(2, Time::FrameCount());
}

TEST_F(GameTimeTest, FixedFrameDeltaModeIgnoresTheWallClock) {
  Time::SetFixedFrameDelta(1.0f / 60.0f);
  Time::BeginFrame(0.5);
  EXPECT_FLOAT_EQ(1.0f / 60.0f, Time::UnscaledDeltaTime());
  // Even a frame of no real length moves the clock by another 1/60, so the total is 2/60.
  Time::BeginFrame(0.0);
  EXPECT_FLOAT_EQ(2.0f / 60.0f, Time::UnscaledTime());
}

TEST_F(GameTimeTest, ResetGoesBackToTheStartButKeepsTheFixedFrameDelta) {
  Time::SetFixedFrameDelta(1.0f / 30.0f);
  Time::SetTimeScale(3.0f);
  // Moves game time to 3 * 1/30 = 0.1, so the zero after the reset means something.
  Time::BeginFrame(0.0);
  Time::Reset();
  EXPECT_EQ(0, Time::FrameCount());
  EXPECT_EQ(1.0f, Time::TimeScale());
  EXPECT_EQ(0.0f, Time::GameTime());
  EXPECT_FLOAT_EQ(1.0f / 30.0f, Time::FixedFrameDelta());
}

}  // namespace
