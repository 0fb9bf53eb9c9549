/*
 * Checks how the screen is classified, what the device is judged capable of, and how launches and
 * races are counted. Screen cases set a size, refresh the ratio and read back its class, raw value
 * and interface range. Session tests imitate a new process by opening the SQLite store again from
 * the same file and resetting the in-memory state, so a launch count has to come back from the
 * file.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <climits>
#include <filesystem>
#include <memory>
#include <string>

#include "core/app/device.h"
#include "core/app/session_info.h"
#include "platform/input/device_info.h"
#include "platform/store/key_value_store.h"
#include "platform/store/memory_key_value_store.h"
#include "platform/store/sqlite_key_value_store.h"
#include "support/core_test_fixture.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace core_test {
namespace {

using testing_support::LogCapture;

struct ScreenCase {
  int width;
  int height;
  ScreenRatio ratio;
  // The longer side over the shorter, so 1080 by 1920 gives 1.7778 just as 1920 by 1080 does.
  float raw;
  // Width over height, so it falls below 1 in portrait: 1080 / 1920 is 0.5625.
  float uiRange;
  bool warns;
};

class ScreenRatioTest : public CoreTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ScreenRatioTest, ClassifiesTheScreen) {
  const ScreenCase& c = GetParam();
  engine::DeviceInfo::SetScreen(c.width, c.height, 160.0f);
  LogCapture log;
  // The getters below are read only after this refresh, which takes in the size just set.
  Device::RefreshAspectRatio();
  EXPECT_EQ(Device::ScreenAspect(), c.ratio);
  EXPECT_NEAR(Device::ScreenAspectRaw(), c.raw, 1e-3f);
  EXPECT_NEAR(Device::UIRange(), c.uiRange, 1e-4f);
  EXPECT_TRUE(std::isfinite(Device::UIRange()));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.warns ? 1u : 0u);
  if (c.warns) {
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[Device] Unsupported ratio"));
  }
}

// A bound belongs to the lower class: 1.49 is still 4:3, 1.59 still 3:2 and 1.74 still 16:10. A
// square screen is classed as 4:3 with a warning, yet its raw value stays 1.0 and is not replaced
// by 1.3333.
INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenRatioTest,
    ::testing::Values(ScreenCase{1024, 768, ScreenRatio::Ratio43, 1.3333f, 1.3333f, false},
                      ScreenCase{960, 640, ScreenRatio::Ratio32, 1.5f, 1.5f, false},
                      ScreenCase{1280, 800, ScreenRatio::Ratio1610, 1.6f, 1.6f, false},
                      ScreenCase{1920, 1080, ScreenRatio::Ratio169, 1.7778f, 1.7777778f, false},
                      ScreenCase{2048, 1536, ScreenRatio::Ratio43, 1.3333f, 1.3333f, false},
                      // Portrait: the same shape, the interface range inverted.
                      ScreenCase{1080, 1920, ScreenRatio::Ratio169, 1.7778f, 0.5625f, false},
                      // Bounds of the classes.
                      ScreenCase{1490, 1000, ScreenRatio::Ratio43, 1.49f, 1.49f, false},
                      ScreenCase{1590, 1000, ScreenRatio::Ratio32, 1.59f, 1.59f, false},
                      ScreenCase{1740, 1000, ScreenRatio::Ratio1610, 1.74f, 1.74f, false},
                      // Unsupported: logged and laid out as 4:3.
                      ScreenCase{1000, 1000, ScreenRatio::Ratio43, 1.0f, 1.0f, true},
                      // No screen size yet: counted as one pixel, never a division by zero.
                      ScreenCase{0, 0, ScreenRatio::Ratio43, 1.0f, 1.0f, true}));

class DeviceTest : public CoreTest {};

TEST_F(DeviceTest, TheModelDecidesWhetherHardwareIsDecent) {
  engine::DeviceInfo::SetModel("iPhone3,1");
  EXPECT_FALSE(Device::IsHardwareDecent());
  engine::DeviceInfo::SetModel("Pixel 7");
  EXPECT_TRUE(Device::IsHardwareDecent());
  // Only the second argument differs between the two calls, so that sensor decides the answer.
  engine::DeviceInfo::SetSensors(false, true, false);
  EXPECT_TRUE(Device::CanTilt());
  engine::DeviceInfo::SetSensors(false, false, false);
  EXPECT_FALSE(Device::CanTilt());
}

class SessionTest : public testing_support::EngineTest {
 protected:
  // A new process: the store opened again from its file, the in-memory state fresh.
  void Relaunch() {
    // The new store is constructed before Install is entered, so in a single step both stores
    // would have the file open at once. Installing null first lets go of the old one.
    engine::Store::Install(nullptr);
    engine::Store::Install(std::make_unique<engine::SqliteKeyValueStore>((dir_ / "store.db").string()));
    // Without this reset AddSession would still see the earlier launch and refuse to count.
    SessionInfo::Reset();
  }
  // Has to stay above `dir_`: members are initialized in declaration order, and `dir_` reads this
  // one.
  testing_support::TempDir folder_{"velmo-session"};
  const std::filesystem::path dir_ = folder_.Path();
};

TEST_F(SessionTest, LaunchesAreCountedOncePerProcessAcrossAReopenedStore) {
  Relaunch();
  EXPECT_EQ(SessionInfo::Session(), 0);
  EXPECT_EQ(SessionInfo::AddSession(), 1);
  LogCapture log;
  EXPECT_EQ(SessionInfo::AddSession(), 1);  // the same process again: refused
  EXPECT_TRUE(log.Contains("Cannot increment session"));
  // Before AddSession the stored count is one behind: launch 2 reads 1 and then counts 2.
  for (int launch = 2; launch <= 10; ++launch) {
    Relaunch();
    EXPECT_EQ(SessionInfo::Session(), launch - 1);
    EXPECT_EQ(SessionInfo::AddSession(), launch);
  }
  Relaunch();
  EXPECT_EQ(SessionInfo::Session(), 10);
  // A forced call skips the once-per-process check, so two in a row count 11 and 12.
  EXPECT_EQ(SessionInfo::AddSession(true), 11);
  EXPECT_EQ(SessionInfo::AddSession(true), 12);  // forced
}

TEST_F(SessionTest, TheLaunchCountStopsAtTheTopInsteadOfWrapping) {
  Relaunch();
  // One below the top lets the first launch reach INT_MAX. Adding one more would overflow a signed
  // int, which is undefined, so the second launch must leave the count where it is.
  engine::Store::Get().SetInt("GameSession", INT_MAX - 1);
  EXPECT_EQ(SessionInfo::AddSession(), INT_MAX);
  Relaunch();
  EXPECT_EQ(SessionInfo::AddSession(), INT_MAX);
  EXPECT_EQ(SessionInfo::Session(), INT_MAX);
}

// A loss at 0 leaves the balance at 0. Two wins bring the balance and the streak to 2; the next
// loss takes one from the balance but sets the whole streak to 0. The game count starts from 0
// afterwards, so wins and losses do not add to it.
TEST_F(SessionTest, RaceBalanceNeverGoesBelowZeroAndLossesEndTheStreak) {
  EXPECT_EQ(SessionInfo::RemoveGameBalance(), 0);
  EXPECT_EQ(SessionInfo::WonInARow(), 0);
  EXPECT_EQ(SessionInfo::AddGameBalance(), 1);
  EXPECT_EQ(SessionInfo::AddGameBalance(), 2);
  EXPECT_EQ(SessionInfo::WonInARow(), 2);
  EXPECT_EQ(SessionInfo::RemoveGameBalance(), 1);
  EXPECT_EQ(SessionInfo::WonInARow(), 0);
  EXPECT_EQ(SessionInfo::AddGameCount(), 1);
  EXPECT_EQ(SessionInfo::AddGameCount(), 2);
  EXPECT_EQ(SessionInfo::GameCounter(), 2);
}

}  // namespace
}  // namespace core_test
