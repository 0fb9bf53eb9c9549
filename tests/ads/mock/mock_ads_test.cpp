/*
 * Drives the mock ad backend from fetch to close without the facade. A fetch goes through the
 * setter to its loader, which answers after three seconds of real time, and a show puts a mock ad
 * in the world that is closed by a simulated tap. Outcomes travel to the listener on the AdManager
 * object, where the fixture writes them in order into one list. The setter must therefore have
 * that object as its parent before it is initialised and used.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/mock/mock_ad.h"
#include "ads/mock/mock_ad_loader.h"
#include "ads/mock/mock_ad_setter.h"
#include "ads/parameters/ad_parameters.h"
#include "ads/relay/ads_listener.h"
#include "platform/render/debug_gui.h"
#include "platform/render/screen.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "platform/time/game_time.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

namespace {

using engine::DebugGui;
using engine::Vector2;
using testing_support::LogCapture;

// Taps are worked out from this size, which SetUp gives to the screen, so the buttons are found by
// their share of the width and height.
constexpr int kWidth = 800, kHeight = 600;

// Holds one backend and the listener it reports to. The tests compare the whole list of names, so
// an extra, missing or misplaced report fails them as well.
class MockAdsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Screen::SetSize(kWidth, kHeight);
    DebugGui::Reset();
    // The parameters are static and outlive a test, so they are put back to defaults here and
    // again in TearDown.
    AdParameters::current = AdParameters{};
    AdParameters::current.logsEnabled = true;
    engine::GameObject* facade = engine::World::Get().CreateObject("AdManager");
    listener_ = facade->AddComponent<AdsListener>();
    // One list for all the events, so that the order between different events can be checked too.
    // The name is copied into the lambda as a string of its own.
    for (auto [name, event] : Relayed()) {
      (listener_->*event).Add(listener_, name, [this, name = std::string(name)] { seen_.push_back(name); });
    }
    setter_ = std::make_shared<MockAdSetter>();
    setter_->SetParent(facade);
    setter_->Init("app", "entry", "ingame", "rewarded", "banner");
  }
  void TearDown() override {
    // The backend goes before the world it reports into is torn down by the base.
    setter_.reset();
    DebugGui::Reset();
    AdParameters::current = AdParameters{};
    EngineTest::TearDown();
  }

  // Pairs a readable name with a pointer to the member event, so one loop can subscribe to them
  // all. A new relayed event needs a row here, or the tests won't notice it.
  static std::vector<std::pair<const char*, engine::Event<> AdsListener::*>> Relayed() {
    return {{"InterstitialReceived", &AdsListener::onInterstitialReceivedEvent},
            {"InterstitialReceiveFailed", &AdsListener::onInterstitialReceiveFailedEvent},
            {"InterstitialDismissed", &AdsListener::onInterstitialDismissedEvent},
            {"RewardedReceived", &AdsListener::onRewardedVideoReceivedEvent},
            {"RewardedReceiveFailed", &AdsListener::onRewardedVideoReceiveFailedEvent},
            {"Reward", &AdsListener::onRewardedVideoReceivedRewardEvent},
            {"NoReward", &AdsListener::onRewardedVideoFailedReceiveRewardEvent},
            {"RewardedDismissed", &AdsListener::onRewardedVideoDismissedEvent}};
  }

  // A tap at a point given from the top-left, as the GUI's rectangles are.
  static void Tap(float x, float y) {
    // The pointer counts y from the bottom, so a point 480 down on the 600 high screen becomes
    // 120.
    const Vector2 at(x, static_cast<float>(kHeight) - y);
    // Press and release each get a frame and a closed GUI pass of their own, so the GUI sees both
    // edges of the tap.
    DebugGui::SetPointer(at, true);
    Frames(1);
    DebugGui::EndFrame();
    DebugGui::SetPointer(at, false);
    Frames(1);
    DebugGui::EndFrame();
  }
  static int MockAdsOnScreen() {
    return static_cast<int>(engine::World::Get().FindObjectsOfType<MockAd>().size());
  }

  AdsListener* listener_ = nullptr;
  std::shared_ptr<MockAdSetter> setter_;
  std::vector<std::string> seen_;
};

// Game time stands still throughout, so both the load and the closing tap have to work without it.
// The checks at 2.9 s and 3.1 s enclose the three seconds.
TEST_F(MockAdsTest, AnEntryInterstitialLoadsAfterThreeSecondsOfRealTimeAndClosesOnATap) {
  engine::Time::SetTimeScale(0.0f);
  setter_->FetchInterstitial();
  Seconds(2.9f);
  EXPECT_FALSE(setter_->IsInterstitialLoaded());
  Seconds(0.2f);
  EXPECT_TRUE(setter_->IsInterstitialLoaded());
  EXPECT_EQ(seen_, std::vector<std::string>{"InterstitialReceived"});

  setter_->ShowInterstitial();
  Frames(1);
  EXPECT_EQ(MockAdsOnScreen(), 1);
  Tap(kWidth * 0.7f, kHeight * 0.8f);
  Frames(1);
  EXPECT_EQ(MockAdsOnScreen(), 0);
  EXPECT_EQ(seen_, (std::vector<std::string>{"InterstitialReceived", "InterstitialDismissed"}));
  // Showing uses up the cached ad: the next one has to be fetched again.
  EXPECT_FALSE(setter_->IsInterstitialLoaded());
}

struct RewardedButton {
  const char* name;
  // The horizontal middle of the tap, a quarter or three quarters of the width: 200 or 600 of 800.
  float x;
  // What must be relayed from the tap on, in this order.
  std::vector<std::string> relayed;
};

class MockRewardedTest : public MockAdsTest, public ::testing::WithParamInterface<RewardedButton> {};

TEST_P(MockRewardedTest, TheButtonTellsTheOutcomeThenTheDismissal) {
  setter_->FetchRewardedVideo();
  Seconds(3.1f);
  ASSERT_TRUE(setter_->IsRewardedVideoLoaded());
  setter_->ShowRewardedVideo();
  Frames(1);
  // Drops the load's own report, leaving only what the taps cause.
  seen_.clear();
  // The box below the buttons closes nothing.
  Tap(kWidth / 2.0f, kHeight / 2.0f);
  EXPECT_EQ(MockAdsOnScreen(), 1);
  Tap(GetParam().x, kHeight / 10.0f);
  // A second tap on the same spot must add nothing: the outcome and the dismissal are told once.
  Tap(GetParam().x, kHeight / 10.0f);
  EXPECT_EQ(seen_, GetParam().relayed);
  EXPECT_EQ(MockAdsOnScreen(), 0);
  EXPECT_FALSE(setter_->IsRewardedVideoLoaded());
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, MockRewardedTest,
    ::testing::Values(RewardedButton{"Success", kWidth * 0.25f, {"Reward", "RewardedDismissed"}},
                      RewardedButton{"Failure", kWidth * 0.75f, {"NoReward", "RewardedDismissed"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The refused fetch neither restarts the wait nor adds a report: 3.1 s after both calls there is
// exactly one.
TEST_F(MockAdsTest, ASecondFetchOfAnIdStillLoadingIsRefusedAndTheFirstCompletes) {
  LogCapture log;
  setter_->FetchInterstitial();
  setter_->FetchInterstitial();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                           "[MockAdLoader]Already waiting for mock interstitial (entry), ignoring request"));
  Seconds(3.1f);
  EXPECT_EQ(seen_, std::vector<std::string>{"InterstitialReceived"});
}

// The same fetch call now goes to the in-game id. The debug text moves its [Main] mark there and
// shows the entry ad as not cached.
TEST_F(MockAdsTest, AfterTheSwitchTheIngameIdIsFetchedAndReported) {
  setter_->SwitchMainInterstitialToIngame();
  EXPECT_TRUE(setter_->IsIngameInterstitialMain());
  setter_->FetchInterstitial();
  EXPECT_TRUE(setter_->Loader()->IsWaitingForAd("ingame"));
  Seconds(3.1f);
  EXPECT_TRUE(setter_->IsInterstitialLoaded());
  EXPECT_EQ(setter_->GetDebugString(),
            "Cached:\n \\- Entry: False\n \\- [Main] Ingame: True\n \\- Rewarded: False");
}

// The loader itself keeps no queue: two different ids load side by side, so a single wait of 3.1 s
// covers both failures.
TEST_F(MockAdsTest, AFailingLoaderReportsFailuresAndShowsNothing) {
  setter_->Loader()->mockAdRequestResult = false;
  setter_->FetchInterstitial();
  setter_->FetchRewardedVideo();
  Seconds(3.1f);
  EXPECT_EQ(seen_, (std::vector<std::string>{"InterstitialReceiveFailed", "RewardedReceiveFailed"}));
  setter_->ShowInterstitial();
  setter_->ShowRewardedVideo();
  Frames(1);
  EXPECT_EQ(MockAdsOnScreen(), 0);
}

TEST_F(MockAdsTest, BannerCallsOnlyWarn) {
  LogCapture log;
  setter_->LoadBanner();
  setter_->HideBanner();
  setter_->DestroyBanner();
  // One warning for each of the three calls.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3u);
  EXPECT_TRUE(log.Contains("[MockAdSetter] Mock banners arent supported"));
}

// The ad on screen lives in the world, not in the backend, so it stays when the setter is
// released. It must still react to a tap although there is nothing left to report to.
TEST_F(MockAdsTest, AShownAdThatOutlivesItsBackendClosesWithoutReporting) {
  setter_->FetchInterstitial();
  Seconds(3.1f);
  setter_->ShowInterstitial();
  setter_.reset();
  seen_.clear();
  // Even a corner closes an interstitial, since it takes taps outside any button.
  Tap(10, 10);
  EXPECT_EQ(MockAdsOnScreen(), 0);
  EXPECT_TRUE(seen_.empty());
}

}  // namespace
