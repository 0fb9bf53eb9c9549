/*
 * Checks how Timer turns seconds into text and how its clock counts. The formatting tests are
 * table driven: a TimeCase pairs an input with its exact text. The clock tests add Timer
 * components to game objects and advance simulated frames with Seconds and Frames. Timer::time and
 * Timer::Instance() are shared by all clocks, so a second clock affects what the first one left
 * there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/clock/timer.h"
#include "support/core_test_fixture.h"
#include "support/log_capture.h"

namespace core_test {
namespace {

using engine::GameObject;
using testing_support::LogCapture;

struct TimeCase {
  float seconds;
  const char* text;
};

class FormatTimeTest : public ::testing::TestWithParam<TimeCase> {};

TEST_P(FormatTimeTest, CutsHundredthsAndAddsHoursFromAnHourOn) {
  EXPECT_EQ(Timer::FormatTime(GetParam().seconds), GetParam().text) << GetParam().seconds;
}

// Digits are cut, not rounded: 1.15f is stored slightly below 1.15 and gives 14 hundredths, and
// 59.999 stays at 59.99 instead of becoming a minute. 99999 s is 27 h (97200), 46 min (2760) and
// 39 s. NaN and infinity have no digits to show and print as zero.
INSTANTIATE_TEST_SUITE_P(
    RaceTimes, FormatTimeTest,
    ::testing::Values(TimeCase{0.0f, "00:00.00"}, TimeCase{1.15f, "00:01.14"},
                      TimeCase{59.999f, "00:59.99"}, TimeCase{65.437f, "01:05.43"},
                      TimeCase{754.2f, "12:34.20"}, TimeCase{3599.999f, "59:59.99"},
                      TimeCase{3600.0f, "01:00:00.00"}, TimeCase{3725.5f, "01:02:05.50"},
                      TimeCase{99999.0f, "27:46:39.00"},
                      TimeCase{std::numeric_limits<float>::quiet_NaN(), "00:00.00"},
                      TimeCase{std::numeric_limits<float>::infinity(), "00:00.00"}));

class FormatSecondsTest : public ::testing::TestWithParam<TimeCase> {};

TEST_P(FormatSecondsTest, WholeSecondsWithHoursFromAnHourOn) {
  EXPECT_EQ(Timer::FormatSeconds(GetParam().seconds), GetParam().text) << GetParam().seconds;
}

INSTANTIATE_TEST_SUITE_P(
    Countdowns, FormatSecondsTest,
    ::testing::Values(TimeCase{0.0f, "00:00"}, TimeCase{59.9f, "00:59"}, TimeCase{307.0f, "05:07"},
                      TimeCase{3599.0f, "59:59"}, TimeCase{3605.0f, "01:00:05"},
                      TimeCase{36000.0f, "10:00:00"}));

class TimerTest : public CoreTest {};

TEST_F(TimerTest, CountsGameTimeOnlyWhileRunning) {
  Timer* clock = GameObject::Create("Clock")->AddComponent<Timer>();
  EXPECT_EQ(Timer::Instance(), clock);
  EXPECT_FALSE(clock->Enabled());
  Seconds(1.0f);
  EXPECT_EQ(Timer::time, 0.0f);
  clock->Run();
  Seconds(2.0f);
  EXPECT_NEAR(Timer::time, 2.0f, 1e-3f);
  // Stop has not been called yet, so the zero time scale alone is what holds the clock at 2
  // seconds.
  engine::Time::SetTimeScale(0.0f);  // paused, even if it were running
  Seconds(1.0f);
  EXPECT_NEAR(Timer::time, 2.0f, 1e-3f);
  engine::Time::SetTimeScale(1.0f);
  clock->Stop();
  Seconds(1.0f);
  EXPECT_NEAR(Timer::time, 2.0f, 1e-3f);
  clock->ResetTime();
  EXPECT_EQ(Timer::time, 0.0f);
}

TEST_F(TimerTest, ASecondClockReplacesTheFirstWhichCannotClearItOnDestruction) {
  Timer* first = GameObject::Create("First")->AddComponent<Timer>();
  first->Run();
  Seconds(1.0f);
  LogCapture log;
  Timer* second = GameObject::Create("Second")->AddComponent<Timer>();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[Timer] Initializing second instance!"));
  EXPECT_EQ(Timer::Instance(), second);
  // The first clock had counted a second; creating the next one puts the shared time back to zero.
  EXPECT_EQ(Timer::time, 0.0f);
  engine::Destroy(&first->gameObject());
  Frames(1);
  // Destroying a clock that is no longer the current instance must leave the pointer to its
  // successor alone.
  EXPECT_EQ(Timer::Instance(), second);
  engine::Destroy(&second->gameObject());
  Frames(1);
  EXPECT_EQ(Timer::Instance(), nullptr);
}

}  // namespace
}  // namespace core_test
