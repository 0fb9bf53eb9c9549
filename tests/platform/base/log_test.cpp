/*
 * Checks the log front end through a capture object that lives on the stack, hears lines as they
 * are logged and is then asked about them by level and text. A capture holds only what is logged
 * during its life, so a test creates it before the first log call.
 */
#include <gtest/gtest.h>

#include "platform/base/log.h"
#include "support/log_capture.h"

namespace {

using engine::Log;
using engine::LogLevel;
using testing_support::LogCapture;

TEST(LogTest, CaptureSeesEveryLevelWithItsText) {
  LogCapture capture;
  Log::Info("[Game] lap 1");
  Log::Warning("[Game] low fuel");
  Log::Error(engine::Str("[Game] car ", 3, " lost"));
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "[Game] lap 1"));
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "low fuel"));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "[Game] car 3 lost"));
  // The text was logged as a warning, so this shows that Contains needs level and text to match
  // together.
  EXPECT_FALSE(capture.Contains(LogLevel::Error, "low fuel"));
  EXPECT_EQ(1u, capture.Count(LogLevel::Error));
}

TEST(LogTest, ACaptureHearsOnlyWhileItLives) {
  LogCapture outer;
  {
    LogCapture inner;
    Log::Info("both");
    EXPECT_TRUE(inner.Contains("both"));
  }
  Log::Info("outer only");
  // A nested capture does not take lines away from the one around it: outer heard this line as
  // well as inner.
  EXPECT_TRUE(outer.Contains("both"));
  EXPECT_TRUE(outer.Contains("outer only"));
}

TEST(LogTest, ClearForgetsEarlierLines) {
  LogCapture capture;
  Log::Warning("old");
  capture.Clear();
  Log::Warning("new");
  ASSERT_EQ(1u, capture.Lines().size());
  EXPECT_EQ("new", capture.Lines()[0].text);
}

TEST(LogTest, StrJoinsMixedPieces) {
  EXPECT_EQ("[Track] gate 4 at 2.5 m", engine::Str("[Track] gate ", 4, " at ", 2.5, " m"));
}

}  // namespace
