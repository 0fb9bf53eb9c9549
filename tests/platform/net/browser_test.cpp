/*
 * Checks that an accepted address reaches the external opener as one argument and that a refused
 * one never starts it. The opener runs as a separate process, so tests call WaitForOpeners before
 * looking at what it wrote. The opener setting is shared by the whole process: SetUp points it at
 * a script and TearDown puts xdg-open back.
 */
#include "platform/net/browser.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/engine_fixture.h"
#include "support/log_capture.h"

namespace {

namespace fs = std::filesystem;
using engine::Browser;

// An opener that writes each argument it gets on its own line, in place of xdg-open.
class BrowserTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The process id keeps test processes that run side by side out of each other's directory.
    dir_ = fs::temp_directory_path() / ("velmo-browser-" + std::to_string(getpid()));
    fs::create_directories(dir_);
    opener_ = dir_ / "opener";
    // The quoted "$@" keeps arguments unsplit, so an address broken in two would show as two
    // lines. The stream is a temporary and closes at the end of this statement, which completes
    // the script before it is run.
    std::ofstream(opener_) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \""
                           << (dir_ / "args").string() << "\"\n";
    fs::permissions(opener_, fs::perms::owner_all);
    Browser::SetOpener(opener_.string());
  }
  void TearDown() override {
    // Has to come before the directory is removed, or a script still running could find its output
    // path gone.
    Browser::WaitForOpeners();
    Browser::SetOpener("xdg-open");
    fs::remove_all(dir_);
    EngineTest::TearDown();
  }

  // Gives an empty string when the file is missing, so an opener that never ran reads as no
  // arguments.
  std::string Arguments() const {
    std::ifstream in(dir_ / "args");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  fs::path dir_;
  fs::path opener_;
};

TEST_F(BrowserTest, OpensAnHttpsAddressAsOneUninterpretedArgument) {
  const fs::path marker = dir_ / "marker";
  // What a shell would run: "touch$IFS" splits into "touch" and the marker's path.
  const std::string url = "https://example.com/a?b=1&c=$(touch$IFS" + marker.string() + ");x";
  EXPECT_TRUE(Browser::OpenUrl(url));
  Browser::WaitForOpeners();
  EXPECT_EQ(Arguments(), url + "\n");
  EXPECT_FALSE(fs::exists(marker));
}

class BrowserRefusalTest : public BrowserTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BrowserRefusalTest, OtherSchemesAreRefusedWithALogLine) {
  testing_support::LogCapture log;
  EXPECT_FALSE(Browser::OpenUrl(GetParam()));
  Browser::WaitForOpeners();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[Browser] Not opening the address"));
  // The script's redirection creates this file as soon as it runs, so its absence shows that
  // nothing was started.
  EXPECT_FALSE(fs::exists(dir_ / "args"));
}

INSTANTIATE_TEST_SUITE_P(Addresses, BrowserRefusalTest,
                         ::testing::Values("file:///etc/passwd", "javascript:alert(1)",
                                           "mailto:someone@example.com", "ftp://example.com/x",
                                           "--help", ""));

TEST_F(BrowserTest, MissingOpenerIsAnErrorNotACrash) {
  testing_support::LogCapture log;
  Browser::SetOpener((dir_ / "no-such-program").string());
  // The failed start has to be known by the time OpenUrl returns, so the caller sees false.
  EXPECT_FALSE(Browser::OpenUrl("https://example.com/"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[Browser] Cannot start"));
}

}  // namespace
