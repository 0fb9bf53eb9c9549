/*
 * Tests StandardRater through direct calls, with no menu popup involved: Show decides whether the
 * prompt may open, and NoAction, LowAction and HighAction deliver the player's answer. Launch
 * starts the rater and counts one race, while Relaunch clears the world and the statics but keeps
 * the store, so stored values are what links one launch to the next. Settings changes go before
 * Launch, whose Init is the start-up that works with them. A table test at the end checks which
 * addresses may be opened.
 */
#include "services/rater/standard_rater.h"

#include <sys/stat.h>

#include "platform/net/browser.h"
#include "platform/scenes/scene_manager.h"
#include "rater_fixture.h"
#include "services/rater/review_address.h"
#include "support/http/loopback_http_server.h"

namespace {

namespace fs = std::filesystem;
using rater_test::RaterTest;
using Vexlo::Rater::RaterShowResult;
using Vexlo::Rater::Controller::AppRaterController;

// The prompt in a launch of the game: a menu scene and a race scene to be in, three launches
// counted and one race run, and a browser that only writes down what it was asked to open.
class StandardRaterTest : public RaterTest {
 protected:
  void SetUp() override {
    RaterTest::SetUp();
    char pattern[] = "/tmp/velmo-rater-XXXXXX";
    root = mkdtemp(pattern);
    fs::create_directories(root / "Scenes");
    // The scenes hold no objects; the rater only needs a menu scene and a race scene to be
    // current.
    for (const char* scene : {"Menu", "city_velmo"}) {
      std::ofstream(root / "Scenes" / (std::string(scene) + ".json")) << R"({"settings": {}, "objects": []})";
    }
    previousAssets = engine::AppPaths::AssetRoot();
    engine::AppPaths::SetAssetRoot(root.string());
    // Cached resources came from the previous asset root, so the cache is dropped whenever the
    // root changes, here and in TearDown.
    engine::Resources::ClearCache();
    opened = root / "opened.txt";
    const fs::path opener = root / "opener.sh";
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << opened.string() << "'\n";
    chmod(opener.c_str(), 0755);
    engine::Browser::SetOpener(opener.string());
    engine::Store::Get().SetInt("GameSession", 3);
    // Loading comes last because it needs both the scene files and the new asset root.
    ASSERT_TRUE(engine::SceneManager::Get().LoadSceneNow("Menu"));
  }
  void TearDown() override {
    engine::Browser::WaitForOpeners();
    engine::Browser::SetOpener("xdg-open");
    engine::AppPaths::SetAssetRoot(previousAssets);
    engine::Resources::ClearCache();
    RaterTest::TearDown();
    fs::remove_all(root);
  }

  // The late start-up of a launch; the race just finished.
  StandardRater& Launch() {
    StandardRater* rater = StandardRater::Instance();
    rater->Init();
    SessionInfo::AddGameCount();
    return *rater;
  }
  // The process ends; the store stays.
  void Relaunch() {
    // The rater's game object lives in the world, so a reference obtained from Launch must not be
    // used after this reset; call Launch again for a new one.
    engine::World::Get().Reset();
    engine::WebRequests::Shutdown();
    AppRaterController::Reset();
    SessionInfo::Reset();
    ASSERT_TRUE(engine::SceneManager::Get().LoadSceneNow("Menu"));
  }
  std::vector<std::string> Opened() {
    engine::Browser::WaitForOpeners();
    std::vector<std::string> lines;
    std::ifstream in(opened);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  // An absent key reads as -100, which keeps it apart from the stored values 1, 2 and -1 that the
  // tests expect.
  int Stored(const char* key) { return engine::Store::Get().GetInt(key, -100); }

  fs::path root, opened;
  std::string previousAssets;
};

TEST_F(StandardRaterTest, InTheMenuAfterARaceThePromptOpensOncePerLaunch) {
  StandardRater& rater = Launch();
  EXPECT_EQ(rater.gameObject().Name(), "StandardRater");
  EXPECT_TRUE(rater.gameObject().IsPersistent());
  EXPECT_TRUE(rater.Show("show_apprater_1"));
  EXPECT_TRUE(log.Contains("[StandardRater] Opening the rating window"));
  // No answer was given, so opening the prompt is by itself enough to use up the launch. The
  // relaunch below clears that mark.
  EXPECT_FALSE(rater.Show("show_apprater_1"));
  Relaunch();
  EXPECT_TRUE(Launch().Show("show_apprater_1"));
}

TEST_F(StandardRaterTest, NeverInARaceScene) {
  StandardRater& rater = Launch();
  // Launches and races already meet the conditions, which leaves the scene as the only reason to
  // refuse.
  ASSERT_TRUE(engine::SceneManager::Get().LoadSceneNow("city_velmo"));
  EXPECT_EQ(AppRaterController::CanShowRaterForTrigger("show_apprater_1"), RaterShowResult::WindowNotReady);
  EXPECT_FALSE(rater.Show("show_apprater_1"));
  EXPECT_FALSE(log.Contains("Opening the rating window"));
}

TEST_F(StandardRaterTest, TheRaceCountersAreTheConditions) {
  const struct {
    int launches, races;
    bool opens;
  } cases[] = {{3, 1, true}, {2, 1, false}, {3, 0, false}};
  for (const auto& c : cases) {
    Relaunch();
    engine::Store::Get().SetInt("GameSession", c.launches);
    // Launch is not used here because it counts a race, which the row with zero races must not
    // have. Relaunch has reset the session, so the loop below sets the exact number.
    StandardRater* rater = StandardRater::Instance();
    rater->Init();
    for (int i = 0; i < c.races; ++i) SessionInfo::AddGameCount();
    EXPECT_EQ(rater->Show("show_apprater_1"), c.opens) << c.launches << " " << c.races;
  }
}

TEST_F(StandardRaterTest, LaterAnswersSwitchThePromptOffAtTheLimit) {
  for (int answer = 1; answer <= 3; ++answer) {
    StandardRater& rater = Launch();
    ASSERT_TRUE(rater.Show("show_apprater_1")) << answer;
    rater.NoAction();
    // Answers one and two store 1 and 2. The third reaches the limit and stores -1 instead of 3,
    // and from then on the check reports SkippedTooManyTimes.
    EXPECT_EQ(Stored("RaterSkips"), answer < 3 ? answer : -1);
    Relaunch();
  }
  StandardRater& rater = Launch();
  EXPECT_EQ(AppRaterController::CanShowRaterForTrigger("show_apprater_1"),
            RaterShowResult::SkippedTooManyTimes);
  EXPECT_FALSE(rater.Show("show_apprater_1"));
}

TEST_F(StandardRaterTest, WithoutASkipLimitLaterStoresNothing) {
  // A limit of "0" means no limit: the answer is then not counted at all, so the key must be
  // absent and not merely zero.
  Settings()["apprater_not_now_never_show"] = "0";
  StandardRater& rater = Launch();
  ASSERT_TRUE(rater.Show("show_apprater_1"));
  rater.NoAction();
  EXPECT_FALSE(engine::Store::Get().HasKey("RaterSkips"));
  Relaunch();
  EXPECT_TRUE(Launch().Show("show_apprater_1"));
}

TEST_F(StandardRaterTest, ALowAnswerIsStoredAndOpensNothing) {
  StandardRater& rater = Launch();
  ASSERT_TRUE(rater.Show("show_apprater_1"));
  rater.LowAction();
  // A low answer stores the same 1 as a high one; the two differ in whether the review page is
  // opened.
  EXPECT_EQ(Stored("Rater"), 1);
  EXPECT_TRUE(Opened().empty());
  Relaunch();
  StandardRater& next = Launch();
  EXPECT_TRUE(next.HasRatedAlready());
  EXPECT_EQ(AppRaterController::CanShowRaterForTrigger("show_apprater_1"), RaterShowResult::AlreadyRated);
}

TEST_F(StandardRaterTest, AHighAnswerOpensTheReviewPageAndStopsTheDownloads) {
  testing_support::LoopbackHttpServer server;
  server.Route("/rater.json", testing_support::HttpReply::Text(rater_test::BaseDocument().dump()));
  Settings()["apprater_config_url"] = server.Url("/rater.json");
  StandardRater& rater = Launch();
  // While a download is pending the check answers ConfigBeingDownloaded, so Show has to wait until
  // it has settled.
  ASSERT_TRUE(RunUntil(DownloadSettled));
  ASSERT_TRUE(rater.Show("show_apprater_1"));
  rater.HighAction();
  EXPECT_EQ(Stored("Rater"), 1);
  EXPECT_EQ(Opened(), std::vector<std::string>{"https://store.example/velmo"});
  EXPECT_EQ(server.RequestCount("/rater.json"), 1u);
  Relaunch();
  Launch();
  // These frames give the new launch the chance to send a request. The count staying at 1 shows
  // that a rated game no longer downloads its settings.
  Frames(30);
  EXPECT_EQ(server.RequestCount("/rater.json"), 1u);
  EXPECT_EQ(AppRaterController::CanShowRaterForTrigger("show_apprater_1"), RaterShowResult::AlreadyRated);
}

TEST_F(StandardRaterTest, ADownloadedReviewAddressOpensOnlyWithAnAllowedScheme) {
  StandardRater& rater = Launch();
  nlohmann::json document = rater_test::BaseDocument();
  document["apprater_link"] = "file:///etc/passwd";
  AppRaterController::SetConfig(document.dump(), "remote");
  // The configuration accepts the address as it is; the scheme is checked only when HighAction is
  // about to open it.
  ASSERT_EQ(AppRaterController::ReviewUrl(), "file:///etc/passwd");
  rater.HighAction();
  EXPECT_TRUE(Opened().empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[StandardRater] Review address refused"));
  // Refusing the page does not undo the answer, which is stored all the same.
  EXPECT_EQ(Stored("Rater"), 1);
}

// The scheme is compared without regard to case, and https needs both slashes: "https:" and
// "https:/store" are refused. An address with no scheme is refused too, not completed.
TEST(ReviewAddressTest, OnlyHttpsAndStorePagesAreAllowed) {
  const struct {
    const char* url;
    bool allowed;
  } cases[] = {
      {"https://store.example/velmo", true},
      {"HTTPS://store.example/velmo", true},
      {"market://details?id=velmo", true},
      {"http://store.example/velmo", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https:", false},
      {"https:/store", false},
      {"", false},
      {"store.example/velmo", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Vexlo::Rater::Standard::IsAllowedReviewAddress(c.url), c.allowed) << c.url;
  }
}

}  // namespace
