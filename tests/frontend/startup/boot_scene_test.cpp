// A launch from the boot scene: the loading screen, the consent step, the menu loaded under it,
// and every wait ending whatever the network does.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "ads/consent/age_tag_manager.h"
#include "ads/manager/ad_manager.h"
#include "core/app/session_info.h"
#include "frontend/startup/boot_fixture.h"
#include "frontend/startup/global.h"
#include "frontend/startup/loader.h"
#include "frontend/startup/loading_bar.h"
#include "frontend/widgets/boot_screen.h"
#include "platform/net/web_requests.h"
#include "platform/store/key_value_store.h"
#include "platform/time/game_time.h"

namespace boot_test {
namespace {

using std::chrono::seconds;
using std::chrono::steady_clock;

// The loader's two events as the menus hear them, with the frame each came in.
struct LoaderEvents {
  // Filled together with frames, one entry in each for every event, so the same index in both
  // lists means the same event.
  std::vector<std::string> seen;
  std::vector<int> frames;
  void Listen() {
    // The two subscriptions use different keys, the addresses of the two lists, so each can be
    // told apart although both belong to this object.
    BootScreen::LoaderWillHide.Add(this, &seen, [this] { Note("will hide"); });
    BootScreen::LoaderHidden.Add(this, &frames, [this] { Note("hidden"); });
  }
  void Note(const char* what) {
    seen.push_back(what);
    frames.push_back(engine::Time::FrameCount());
  }
};

// Follows one complete first launch: data set up, a wait for the network, the birth date, the late
// services, the menu loading, and the loader leaving. The store holds no earlier answer, so the
// consent step has to appear.
TEST_F(BootTest, AFirstStartWithTheAgeGateOnAsksForTheBirthDateThenOpensTheMenu) {
  Offline();
  LoaderEvents events;
  events.Listen();
  StartBoot();
  EXPECT_FLOAT_EQ(Loader::instance->bar->Progress(), 0.2f) << "10 % before the data, 20 % after";
  EXPECT_TRUE(Global::IsInitialized());
  EXPECT_FALSE(Global::IsLateInitialized());
  EXPECT_EQ(SessionInfo::Session(), 1) << "the launch is counted";
  EXPECT_TRUE(Loader::IsVisible());

  // The budget of 15 s of game time leaves room beyond the 5 s wait; it is a limit and not the
  // expected moment.
  ASSERT_TRUE(RunUntil(ConsentShown, 15.0f)) << "offline, the consent step comes after the 5 s wait";
  EXPECT_TRUE(BirthDateWindowShown());
  EXPECT_FALSE(PrivacyScreenShown()) << "the birth date stands for the privacy consent";
  EXPECT_FALSE(Global::IsLateInitialized()) << "the services wait for the consent";
  GiveBirthDate();
  // The 1 s delay is bracketed: after 0.9 s the services must still be waiting, and within another
  // second they must have started.
  Seconds(0.9f);
  EXPECT_FALSE(Global::IsLateInitialized()) << "start-up goes on 1 s after the window closed";
  ASSERT_TRUE(RunUntil([] { return Global::IsLateInitialized(); }, 1.0f));

  float highest = 0.0f;
  ASSERT_TRUE(RunUntil([&] {
    // The loader can vanish between two checks, so it is tested for before its bar is read. The
    // highest value is kept because the bar is gone by the time the menu is open.
    if (Loader::instance) highest = std::max(highest, Loader::instance->bar->Progress());
    return InMenu();
  }, 10.0f));
  EXPECT_GT(highest, 0.2f);
  // The small margin absorbs float rounding, since 0.8 is not exact in binary.
  EXPECT_LE(highest, 0.8f + 1e-5f) << "the menu's load fills 20 % to 80 %";
  EXPECT_EQ(events.seen, (std::vector<std::string>{"will hide", "hidden"}));
  // Stops the test before the two entries are read by index, in case an event is missing.
  ASSERT_EQ(events.frames.size(), 2u);
  EXPECT_EQ(events.frames[0], events.frames[1]) << "both in the same frame";
  EXPECT_FALSE(Loader::IsVisible());
  EXPECT_FALSE(BootScreen::visible) << "the menus see no loader";
}

TEST_F(BootTest, ASecondStartGoesStraightFromTheBootToTheMenu) {
  Offline();
  // Both values must be stored before the boot starts. Together they stand for a player who has
  // been through the consent step, so neither screen may appear.
  engine::Store::Get().SetInt("UserAge", 30);
  engine::Store::Get().SetInt("quortel", 1);
  StartBoot();
  bool consentShown = false;
  ASSERT_TRUE(RunUntil([&] {
    // Checked on every frame and kept once true, because a screen that opened and closed again
    // would not be seen at the end.
    consentShown = consentShown || ConsentShown();
    return InMenu();
  }, 20.0f));
  EXPECT_FALSE(consentShown);
}

TEST_F(BootTest, WithTheAgeGateOffTheStartAsksForThePrivacyConsent) {
  testing_support::LoopbackHttpServer server;
  // The one setting that differs from the first start is SystemEnabled, which moves the consent
  // from the birth date window to the privacy screen.
  server.Route("/ads/age.json", testing_support::HttpReply::Text(R"({"SystemEnabled": false})"));
  OnlineWith(server, "/ads/AdConfig.json", "/ads/age.json");
  StartBoot();
  ASSERT_TRUE(RunUntil(ConsentShown, 15.0f));
  EXPECT_TRUE(PrivacyScreenShown());
  EXPECT_FALSE(BirthDateWindowShown());
  AcceptPrivacy();
  ASSERT_TRUE(RunUntil(InMenu, 15.0f));
}

// Mended: no wait of the start-up had a limit, so a server that never answered held the
// loading screen for good.
TEST_F(BootTest, NoNetworkARefusingOrASilentServerOrABrokenDocumentStillReachTheMenu) {
  // Runs four kinds of network failure through the same launch, each of which must end in the menu
  // within 20 s of real time. The replies are used by the silent and broken cases; the other two
  // never reach the server.
  struct Case {
    const char* name;
    testing_support::HttpReply rules, age;
    bool refused;
  };
  const std::vector<Case> cases = {
      {"offline", {}, {}, false},
      {"refused", {}, {}, true},
      {"silent", testing_support::HttpReply::NeverAnswer(), testing_support::HttpReply::NeverAnswer(), false},
      {"broken", testing_support::HttpReply::Text("{not json"), testing_support::HttpReply::Text("<html>"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case needs a launch of its own, with a fresh store and data folder. The test framework
    // has already run SetUp before the first round and runs TearDown after the last, so the calls
    // stay paired.
    TearDown();
    SetUp();
    testing_support::LoopbackHttpServer server;
    if (std::string(c.name) == "offline") {
      Offline();
    } else if (c.refused) {
      OnlineRefused();
    } else {
      server.Route("/ads/AdConfig.json", c.rules);
      server.Route("/ads/age.json", c.age);
      OnlineWith(server, "/ads/AdConfig.json", "/ads/age.json");
    }
    const auto start = steady_clock::now();
    StartBoot();
    // The game's frames are fixed; the downloads end by their real-time limits.
    bool shown = false;
    while (!shown && RealTimeSince(start) < seconds(20)) shown = RunUntil(ConsentShown, 1.0f);
    ASSERT_TRUE(shown);
    // A failed or skipped download also settles the settings, by falling back on the built-in
    // ones. The boot can therefore go on without waiting for its own limit.
    EXPECT_TRUE(AgeTagManager::isConfigSet());
    EXPECT_TRUE(BirthDateWindowShown()) << "the built-in settings ask for a birth date";
    GiveBirthDate();
    ASSERT_TRUE(RunUntil(InMenu, 15.0f));
    // Measured in real time, because the downloads end by the clock while the game's frames are
    // fixed steps.
    EXPECT_LT(RealTimeSince(start), seconds(20));
  }
}

// Downloads allowed to hang for ever (time-outs of 0) still leave the loader's own limit on the
// age-gate settings: the built-in settings then decide the consent step.
TEST_F(BootTest, SettingsThatNeverComeAreWaitedForOnlyUpToTheLoadersLimit) {
  testing_support::LoopbackHttpServer server;
  server.Route("/ads/AdConfig.json", testing_support::HttpReply::NeverAnswer());
  server.Route("/ads/age.json", testing_support::HttpReply::NeverAnswer());
  OnlineWith(server, "/ads/AdConfig.json", "/ads/age.json");
  // Has to come after OnlineWith, which sets the short time-outs itself and would overwrite these.
  engine::WebRequests::SetSettings(engine::WebRequestSettings{std::chrono::milliseconds(0), std::chrono::milliseconds(0)});
  StartBoot();
  // Loader::instance exists only once the boot scene is running, so the limit is shortened after
  // StartBoot.
  Loader::instance->configWaitLimit = 1.0f;
  const auto start = steady_clock::now();
  bool shown = false;
  while (!shown && RealTimeSince(start) < seconds(10)) shown = RunUntil(ConsentShown, 1.0f);
  ASSERT_TRUE(shown);
  // Here the downloads are still open, so the settings stay unset, unlike after a failed download.
  // The consent step must work in both states.
  EXPECT_FALSE(AgeTagManager::isConfigSet()) << "the settings never came";
  EXPECT_TRUE(BirthDateWindowShown());
  EXPECT_TRUE(log.Contains("[Loader] The age-gate settings are not in yet"));
  GiveBirthDate();
  ASSERT_TRUE(RunUntil(InMenu, 15.0f));
}

TEST_F(BootTest, WithoutAnEntryInterstitialTheLoaderStaysFiveSecondsOverTheLoadedMenu) {
  Offline();
  engine::Store::Get().SetInt("UserAge", 30);
  engine::Store::Get().SetInt("quortel", 1);
  StartBoot();
  // Waits for the scene and not for InMenu, which would be true only after the loader has gone and
  // would miss the time being measured.
  ASSERT_TRUE(RunUntil([] { return engine::SceneManager::Get().ActiveSceneName() == "Menu"; }, 20.0f));
  EXPECT_TRUE(Loader::instance) << "the loader survives the switch to the menu";
  // The 5 s are bracketed: the loader must still be there at about 4.8 s and be gone by about 5.2
  // s.
  Seconds(4.8f);
  EXPECT_TRUE(Loader::instance);
  Seconds(0.4f);
  EXPECT_FALSE(Loader::instance);
  EXPECT_TRUE(log.Contains("[AdManager] CanShowEntry :True False"));
}

TEST_F(BootTest, OnceGoneTheLoaderHearsNothingOfTheFacade) {
  Offline();
  engine::Store::Get().SetInt("UserAge", 30);
  engine::Store::Get().SetInt("quortel", 1);
  LoaderEvents events;
  events.Listen();
  StartBoot();
  ASSERT_TRUE(RunUntil(InMenu, 20.0f));
  // Both events have arrived before the ad event is raised by hand, so any further entry could
  // only come from a loader still listening.
  ASSERT_EQ(events.seen.size(), 2u);
  // While the loader is up, an interstitial being shown is a reason for it to hide. Once it is
  // gone, the same event must reach nothing of it.
  AdManager::Instance()->events.InterstitialShownEvent.Raise();
  Frames(2);
  EXPECT_EQ(events.seen.size(), 2u) << "no second hide";
  EXPECT_FALSE(Loader::instance);
}

}  // namespace
}  // namespace boot_test
