/*
 * Runs whole engine frames and checks when fixed steps happen compared with ordinary updates. A
 * behaviour in the scene records the clock in both callbacks, and the tests compare its counts and
 * times for normal, scaled and paused time.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/reflect/type_registry.h"
#include "platform/scene/world.h"
#include "support/engine_fixture.h"

namespace {

using engine::Time;

// Records the clock as the behaviours see it.
class Clockwatcher : public engine::Behaviour {
 public:
  int fixedSteps = 0;
  int updates = 0;
  std::vector<double> fixedTimes;
  std::vector<double> frameTimes;
  void FixedUpdate() override {
    ++fixedSteps;
    fixedTimes.push_back(Time::GameTimeDouble());
    // Inside a fixed step the general delta must read as the step's own length, not the frame's.
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), Time::DeltaTime());
  }
  void Update() override {
    ++updates;
    frameTimes.push_back(Time::GameTimeDouble());
  }
};

class FixedStepTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Reflect<Clockwatcher>("TmClockwatcher").Base<engine::Behaviour>();
    watcher = engine::GameObject::Create("Watcher")->AddComponent<Clockwatcher>();
  }
  Clockwatcher* watcher = nullptr;
};

TEST_F(FixedStepTest, SixtyFramesOfASixtiethAreExactlyFiftyFixedSteps) {
  // Sixty frames of 1/60 s make one second, and 1 / 0.02 is 50 steps.
  Frames(60);
  EXPECT_EQ(60, watcher->updates);
  EXPECT_EQ(50, watcher->fixedSteps);
  EXPECT_EQ(60, Time::FrameCount());
  EXPECT_NEAR(1.0, Time::GameTimeDouble(), 1e-6);
}

TEST_F(FixedStepTest, HeadlessRunsRepeatExactly) {
  Time::SetTimeScale(0.7f);
  Frames(45);
  const auto fixedTimes = watcher->fixedTimes;
  const auto frameTimes = watcher->frameTimes;
  // The recorded times were copied above because the watcher is replaced along with the world.
  engine::World::Get().Reset();
  Time::Reset();
  watcher = engine::GameObject::Create("Watcher")->AddComponent<Clockwatcher>();
  // Time::Reset puts the scale back to 1, so the second run has to set it again.
  Time::SetTimeScale(0.7f);
  Frames(45);
  // Compares the doubles exactly: the second run must repeat the first bit for bit.
  EXPECT_EQ(fixedTimes, watcher->fixedTimes);
  EXPECT_EQ(frameTimes, watcher->frameTimes);
}

TEST_F(FixedStepTest, NoFixedStepsWhileTheGameIsPaused) {
  Frames(10);
  const int before = watcher->fixedSteps;
  Time::SetTimeScale(0.0f);
  Frames(30);
  EXPECT_EQ(before, watcher->fixedSteps);
  // Update goes on while paused: 10 frames before and 30 during the pause.
  EXPECT_EQ(40, watcher->updates);
}

TEST_F(FixedStepTest, DoubleSpeedDoublesTheFixedSteps) {
  Time::SetTimeScale(2.0f);
  Frames(60);
  // 60 frames of 1/60 s at scale 2 are two seconds of game time, and 2 / 0.02 is 100.
  EXPECT_EQ(100, watcher->fixedSteps);
}

TEST_F(FixedStepTest, FixedStepTimesAdvanceByTheStep) {
  Frames(30);
  // With fewer than two entries the loop would compare nothing and pass.
  ASSERT_GE(watcher->fixedTimes.size(), 2u);
  for (size_t i = 1; i < watcher->fixedTimes.size(); ++i) {
    EXPECT_NEAR(0.02, watcher->fixedTimes[i] - watcher->fixedTimes[i - 1], 1e-6);
  }
}

}  // namespace
