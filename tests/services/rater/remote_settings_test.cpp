/*
 * Drives the download of the rater's remote settings against a local HTTP server and checks which
 * settings are in force afterwards. StartWith puts the server's address into the settings and runs
 * the controller's start-up; a test then runs frames until the download settles and queries the
 * controller. A route has to be registered before StartWith, because the start-up sends the
 * request. The last test exercises the download helper without the controller.
 */
#include "rater_fixture.h"
#include "services/rater/download_manager.h"
#include "support/http/loopback_http_server.h"

namespace {

using rater_test::RaterTest;
using testing_support::HttpReply;
using testing_support::LoopbackHttpServer;
using Vexlo::Rater::RaterShowResult;
using Vexlo::Rater::Controller::AppRaterController;
using Vexlo::Rater::Controller::DownloadManager;

class RemoteSettingsTest : public RaterTest {
 protected:
  void StartWith(const std::string& path) {
    Settings()["apprater_config_url"] = server.Url(path);
    // One race is counted so that the prompt's conditions hold and Check can reach Ok.
    SessionInfo::AddGameCount();
    AppRaterController::Init();
  }
  RaterShowResult Check(const std::string& trigger) {
    return AppRaterController::CanShowRaterForTrigger(trigger);
  }
  LoopbackHttpServer server;
};

TEST_F(RemoteSettingsTest, AServedDocumentOverridesTheProjectSettings) {
  nlohmann::json document = rater_test::BaseDocument();
  document["apprater_config_id"] = "remote";
  // The trigger moves from show_apprater_1 to show_apprater_2, so the pair of checks at the end
  // tells which document is active.
  document["apprater_trigger"] = "show_apprater_2";
  document["apprater_link"] = "market://details?id=velmo";
  server.Route("/rater.json", HttpReply::Text(document.dump()));
  StartWith("/rater.json");
  // No frame has run since the start-up, so the download cannot have been completed yet and the
  // check has to report it as pending.
  EXPECT_EQ(Check("show_apprater_2"), RaterShowResult::ConfigBeingDownloaded);
  ASSERT_TRUE(RunUntil(DownloadSettled));
  EXPECT_EQ(AppRaterController::ConfigReceived(), true);
  EXPECT_EQ(AppRaterController::ConfigValid(), true);
  EXPECT_EQ(AppRaterController::CurrentConfigName(), "remote");
  EXPECT_EQ(AppRaterController::ReviewUrl(), "market://details?id=velmo");
  EXPECT_EQ(Check("show_apprater_2"), RaterShowResult::Ok);
  EXPECT_EQ(Check("show_apprater_1"), RaterShowResult::InactiveTrigger);
  EXPECT_EQ(server.RequestCount("/rater.json"), 1u);
  EXPECT_EQ(server.Requests().front().method, "GET");
  // The one-shot downloader cleans up after itself.
  Frames(2);
  EXPECT_EQ(engine::World::Get().Find("DownloadManagerInstance"), nullptr);
}

// A server that hangs, a missing document and a document that is not JSON all leave the project
// settings in force.
TEST_F(RemoteSettingsTest, DownloadFaultsLeaveTheProjectSettingsInForce) {
  const struct {
    const char* name;
    HttpReply reply;
    // This flag is about the transfer, not the content: the truncated JSON does arrive, so it is
    // true there although the base values stay in force.
    bool received;
    const char* logged;
  } cases[] = {
      {"hang", HttpReply::NeverAnswer(), false,
       "[AppRaterController] Remote config retrieval failed: Timed out"},
      {"404", HttpReply::Text("gone", 404), false,
       "[AppRaterController] Remote config retrieval failed: "},
      {"bad JSON", HttpReply::Text("{\"apprater_config_id\": \"remote\","), true,
       "[AppRaterController] Invalid remote config format, reloading base values\n Message: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AppRaterController::Reset();
    Feed(rater_test::BaseSettings());
    log.Clear();
    // c refers into the array, so the pointer difference is the row index and the paths are
    // /fault0, /fault1 and /fault2. Routes stay registered on the shared server, and separate
    // paths keep the rows apart.
    const std::string path = "/fault" + std::to_string(&c - cases);
    server.Route(path, c.reply);
    const auto started = std::chrono::steady_clock::now();
    StartWith(path);
    ASSERT_TRUE(RunUntil(DownloadSettled));
    EXPECT_EQ(AppRaterController::ConfigReceived(), c.received);
    EXPECT_TRUE(log.Contains(c.logged));
    EXPECT_EQ(AppRaterController::CurrentConfigName(), "base");
    EXPECT_EQ(Check("show_apprater_1"), RaterShowResult::Ok);
    if (std::string(c.name) == "hang") {
      EXPECT_TRUE(log.Contains("[DownloadManager] TimeOutError"));
      // Measured in real time, the lower bound shows that the failure came from waiting and not
      // from an immediate error.
      EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    }
    engine::World::Get().Reset();
    engine::WebRequests::Shutdown();
  }
}

TEST_F(RemoteSettingsTest, WithoutNetworkTheDownloadFailsAtOnce) {
  engine::Reachability::SetOverride(engine::NetworkReachability::NotReachable);
  // The route would answer properly, so the failure below can only come from the reachability
  // override. No frames are run before the checks, which is what makes the failure immediate.
  server.Route("/rater.json", HttpReply::Text(rater_test::BaseDocument().dump()));
  StartWith("/rater.json");
  EXPECT_EQ(AppRaterController::ConfigReceived(), false);
  EXPECT_TRUE(log.Contains("Remote config retrieval failed: No internet"));
  EXPECT_EQ(engine::World::Get().Find("DownloadManagerInstance"), nullptr);
  EXPECT_EQ(Check("show_apprater_1"), RaterShowResult::NoConnection);
}

TEST_F(RemoteSettingsTest, TheDownloaderCallsExactlyOneOfItsCallbacks) {
  server.Route("/text", HttpReply::Text("hello"));
  int successes = 0, failures = 0;
  std::string text;
  DownloadManager::GetText(
      server.Url("/text"),
      [&](const std::string& body) {
        ++successes;
        text = body;
      },
      [&](const std::string&) { ++failures; });
  ASSERT_TRUE(RunUntil([&] { return successes + failures > 0; }));
  // The wait ends at the first callback; ten more frames give a second one the chance to show up
  // in the counters.
  Frames(10);
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(text, "hello");
}

}  // namespace
