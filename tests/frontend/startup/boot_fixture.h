#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "frontend/menu_test_support.h"
#include "platform/net/web_requests.h"
#include "platform/scene/engine_system.h"
#include "support/http/loopback_http_server.h"
#include "support/temp_dir.h"

class Loader;

namespace boot_test {

// A launch from the boot scene on the editor (mock ads), in memory, with the network as each test
// sets it up; the scripted finger reaches the screens through the real input path.
class BootTest : public menu_test::FrontendTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // No network at all: every download is skipped.
  void Offline();
  // The network is up and the ad rules and the age-gate settings are fetched from `server`
  // at these paths, with time-outs short enough for a test.
  void OnlineWith(testing_support::LoopbackHttpServer& server, const std::string& rulesPath,
                  const std::string& agePath);
  // The same, for a port on which nothing listens.
  void OnlineRefused();

  void StartBoot();
  // Frames until `done` or `gameSeconds` of game time, with a little real time between frames
  // for the downloads; false when it never came.
  static bool RunUntil(const std::function<bool()>& done, float gameSeconds);
  static bool ConsentShown();
  static bool BirthDateWindowShown();
  static bool PrivacyScreenShown();
  static bool InMenu();
  // Closes a mock entry interstitial if one covers the menu.
  static void CloseEntryAd();

  // What a player does on each consent screen, with the finger: picks a birth year in the
  // year list and confirms; accepts the privacy policy.
  void GiveBirthDate(const std::string& year = "2000");
  void AcceptPrivacy();

  std::chrono::steady_clock::duration RealTimeSince(std::chrono::steady_clock::time_point start) const {
    return std::chrono::steady_clock::now() - start;
  }

 private:
  void InitAdsWith(const std::string& rulesUrl, const std::string& ageUrl);

  // Moves the downloads on once a frame, as the game's platform systems do.
  class Pump : public engine::EngineSystem {
   public:
    void BeginFrame() override { engine::WebRequests::Poll(); }
  };
  Pump pump_;
  // The age gate's cached settings live in the data folder: each launch has its own.
  std::unique_ptr<testing_support::TempDir> dataDir_;
  std::string savedDataDir_;
};

}  // namespace boot_test
