/*
 * Drives the ad setter against a scripted SDK and checks which backend events come out, how often,
 * in what order and on which thread. A typical test scripts the ad units it cares about, makes a
 * setter, hooks a log to the manager's events, then fetches or shows ads and runs frames until the
 * expected event is logged. Events are counted after a further short wait where a duplicate could
 * still arrive. The last test takes the backend away while loads are pending.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "ads/admob/admob_ad_setter.h"
#include "ads/admob/admob_fixture.h"
#include "ads/admob/admob_manager.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "support/log_capture.h"

namespace {

using ads_test::AdMobTest;
using engine::AdLoadOutcome;
using engine::AdLoadScript;
using engine::AdUnitScript;
using engine::RewardedShowOutcome;
using testing_support::LogCapture;

// The ids differ so that a request or a log line can be traced to its placement.
constexpr const char* kEntry = "entry-unit";
constexpr const char* kIngame = "ingame-unit";
constexpr const char* kRewarded = "rewarded-unit";
constexpr const char* kBanner = "banner-unit";

// Every relayed backend event, by name.
const std::pair<const char*, engine::Event<> AdBackendEvents::*> kEvents[] = {
    {"InterstitialReceived", &AdBackendEvents::onInterstitialReceivedEvent},
    {"InterstitialReceiveFailed", &AdBackendEvents::onInterstitialReceiveFailedEvent},
    {"InterstitialDismissed", &AdBackendEvents::onInterstitialDismissedEvent},
    {"InterstitialShowFailed", &AdBackendEvents::onInterstitialShowFailedEvent},
    {"RewardedReceived", &AdBackendEvents::onRewardedVideoReceivedEvent},
    {"RewardedReceiveFailed", &AdBackendEvents::onRewardedVideoReceiveFailedEvent},
    {"RewardedShowFailed", &AdBackendEvents::onRewardedVideoShowFailedEvent},
    {"Reward", &AdBackendEvents::onRewardedVideoReceivedRewardEvent},
    {"NoReward", &AdBackendEvents::onRewardedVideoFailedReceiveRewardEvent},
    {"RewardedDismissed", &AdBackendEvents::onRewardedVideoDismissedEvent},
    {"BannerReceived", &AdBackendEvents::onBannerReceivedEvent},
    {"BannerReceiveFailed", &AdBackendEvents::onBannerReceiveFailedEvent},
};

// Records each backend event with the thread it was raised on.
struct EventLog {
  struct Seen {
    std::string name;
    std::thread::id thread;
  };
  std::vector<Seen> seen;

  // The handlers keep this log's address, so a log has to stay where it was built and must not be
  // copied or moved.
  explicit EventLog(AdMobManager& manager) {
    for (const auto& [name, event] : kEvents) {
      (manager.events.*event).Add(this, name, [this, name = std::string(name)] {
        // There is no lock here: the list is sound only while events are raised on the thread that
        // reads it, which the first test checks through the stored id.
        seen.push_back({name, std::this_thread::get_id()});
      });
    }
  }
  int Count(const std::string& name) const {
    int count = 0;
    for (const Seen& s : seen) count += s.name == name;
    return count;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Seen& s : seen) names.push_back(s.name);
    return names;
  }
};

class AdMobBackendTest : public AdMobTest {
 protected:
  AdMobAdSetter& NewSetter() {
    // A second call in the same test destroys the earlier setter, so references returned before it
    // would dangle.
    setter_ = std::make_unique<AdMobAdSetter>();
    setter_->Init("app", kEntry, kIngame, kRewarded, kBanner);
    return *setter_;
  }
  std::unique_ptr<AdMobAdSetter> setter_;
};

TEST_F(AdMobBackendTest, EveryEventIsRaisedOnTheMainThreadWhateverThreadTheSdkUsed) {
  // The ingame and banner units are scripted to fail, while entry and rewarded keep the default
  // script and load. One run thus covers both success and failure events.
  Sdk().Script(kIngame, AdUnitScript{{AdLoadScript{AdLoadOutcome::FailWithMessage, "No fill."}},
                                     std::chrono::milliseconds(5)});
  Sdk().Script(kBanner, AdUnitScript{{AdLoadScript{AdLoadOutcome::FailWithoutMessage}},
                                     std::chrono::milliseconds(5)});
  AdMobAdSetter& setter = NewSetter();
  AdMobManager& manager = *setter.Manager();
  EventLog log(manager);
  const std::thread::id mainThread = std::this_thread::get_id();

  setter.FetchInterstitial();
  setter.FetchRewardedVideo();
  setter.LoadBanner();
  // The three events are the entry interstitial received, the rewarded video received and the
  // banner failure.
  ASSERT_TRUE(RunUntil([&] { return log.seen.size() == 3; }));
  // From here the fetch goes to the ingame unit, whose scripted failure gives the one interstitial
  // failure waited for below.
  setter.SwitchMainInterstitialToIngame();
  setter.FetchInterstitial();
  ASSERT_TRUE(RunUntil([&] { return log.Count("InterstitialReceiveFailed") == 1; }));

  // The entry ad is still the one shown: the setter shows the main placement only.
  EXPECT_FALSE(setter.IsInterstitialLoaded());
  EXPECT_TRUE(manager.IsEntryInterstitialCached());
  EXPECT_TRUE(manager.TryShowEntryInterstitialAd());
  setter.ShowRewardedVideo();
  // Both shows have to finish before the counts are read, otherwise the thread check would miss
  // their closing events.
  ASSERT_TRUE(RunUntil([&] { return log.Count("RewardedDismissed") == 1 && log.Count("InterstitialDismissed") == 1; }));

  EXPECT_EQ(log.Count("InterstitialReceived"), 1);
  EXPECT_EQ(log.Count("RewardedReceived"), 1);
  EXPECT_EQ(log.Count("BannerReceiveFailed"), 1);
  EXPECT_EQ(log.Count("Reward"), 1);
  for (const EventLog::Seen& seen : log.seen) EXPECT_EQ(seen.thread, mainThread) << seen.name;
}

TEST_F(AdMobBackendTest, SdkCallbacksRunOffTheMainThreadAndReachTheGameOneFrameLater) {
  AdMobAdSetter& setter = NewSetter();
  EventLog log(*setter.Manager());
  setter.FetchRewardedVideo();
  // The SDK has answered (its loaded flag is set on its thread) before any frame ran.
  const auto begin = std::chrono::steady_clock::now();
  // Waits by sleeping and runs no frame, so the event cannot have been delivered yet. The
  // five-second cap keeps a missing answer from hanging the test.
  while (!setter.IsRewardedVideoLoaded() && std::chrono::steady_clock::now() - begin < std::chrono::seconds(5))
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_TRUE(setter.IsRewardedVideoLoaded());
  // A little more time lets an event wrongly raised from the SDK's thread reach the log before it
  // is checked to be empty.
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_TRUE(log.seen.empty());
  Frames(1);
  EXPECT_EQ(log.Names(), std::vector<std::string>{"RewardedReceived"});
}

struct RewardCase {
  const char* name;
  RewardedShowOutcome outcome;
  // Whether the show must end in "Reward"; otherwise it must end in "NoReward".
  bool paid;
};

class RewardedPairingTest : public AdMobBackendTest,
                            public ::testing::WithParamInterface<std::tuple<RewardCase, int>> {};

// However the SDK orders its reward and close callbacks, and however often the player taps
// show, one show ends in exactly one outcome and one dismissal.
TEST_P(RewardedPairingTest, EachShowPaysOnceOrFailsOnce) {
  const auto& [rewardCase, taps] = GetParam();
  AdUnitScript script;
  script.latency = std::chrono::milliseconds(2);
  script.rewardedShow = rewardCase.outcome;
  Sdk().Script(kRewarded, script);
  AdMobAdSetter& setter = NewSetter();
  EventLog log(*setter.Manager());
  setter.FetchRewardedVideo();
  ASSERT_TRUE(RunUntil([&] { return log.Count("RewardedReceived") == 1; }));

  // With three taps the first opens the show and the other two come a frame apart, while it may
  // still be running or just closed. Neither may add an outcome.
  for (int tap = 0; tap < taps; ++tap) {
    setter.ShowRewardedVideo();
    Frames(1);
  }
  ASSERT_TRUE(RunUntil([&] { return log.Count("RewardedDismissed") >= 1; }));
  // The wait above ends at the first dismissal. This extra time lets a late reward or a second
  // close arrive, so that a duplicate would show up in the counts.
  RunFor(0.1);
  // No new video has been fetched, so these taps find nothing to show and must leave the counts as
  // they are.
  for (int tap = 0; tap < taps; ++tap) setter.ShowRewardedVideo();
  RunFor(0.05);

  EXPECT_EQ(log.Count("Reward"), rewardCase.paid ? 1 : 0);
  EXPECT_EQ(log.Count("NoReward"), rewardCase.paid ? 0 : 1);
  EXPECT_EQ(log.Count("RewardedDismissed"), 1);
  // The outcome comes first, then the dismissal.
  const std::vector<std::string> names = log.Names();
  EXPECT_EQ(names.back(), "RewardedDismissed");
  // The index is valid because the waits above guarantee at least "RewardedReceived" and
  // "RewardedDismissed" in the log. A paid show reads RewardedReceived, Reward, RewardedDismissed.
  EXPECT_EQ(names[names.size() - 2], rewardCase.paid ? "Reward" : "NoReward");
}

// Five callback orders times two tap counts give ten cases, with names such as "TwoCloses_3Taps".
INSTANTIATE_TEST_SUITE_P(
    SdkOrders, RewardedPairingTest,
    ::testing::Combine(::testing::Values(RewardCase{"RewardThenClose", RewardedShowOutcome::RewardThenClose, true},
                                         RewardCase{"CloseThenReward", RewardedShowOutcome::LateReward, true},
                                         RewardCase{"CloseWithoutReward", RewardedShowOutcome::CloseOnly, false},
                                         RewardCase{"TwoCloses", RewardedShowOutcome::CloseTwice, true},
                                         RewardCase{"RewardWithoutClose", RewardedShowOutcome::RewardOnly, true}),
                       ::testing::Values(1, 3)),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + "_" + std::to_string(std::get<1>(info.param)) + "Taps";
    });

TEST_F(AdMobBackendTest, TheSwitchMovesFetchShowAndLoadedTestToTheIngamePlacementForGood) {
  AdMobAdSetter& setter = NewSetter();
  EXPECT_FALSE(setter.IsIngameInterstitialMain());
  setter.FetchInterstitial();
  ASSERT_TRUE(RunUntil([&] { return setter.IsInterstitialLoaded(); }));
  setter.SwitchMainInterstitialToIngame();
  // The repeated call must change nothing: the switch goes one way and does not toggle back to
  // entry.
  setter.SwitchMainInterstitialToIngame();
  EXPECT_TRUE(setter.IsIngameInterstitialMain());
  // The entry ad is still cached, but the loaded test now asks about the ingame placement, which
  // has not been fetched.
  EXPECT_FALSE(setter.IsInterstitialLoaded());
  setter.FetchInterstitial();
  setter.FetchInterstitial();  // while loading: one request only
  ASSERT_TRUE(RunUntil([&] { return setter.IsInterstitialLoaded(); }));
  int ingameRequests = 0;
  // The list also holds the earlier entry request, so only those for the ingame unit are counted.
  for (const auto& request : Sdk().Requests()) ingameRequests += request.adUnitId == kIngame;
  EXPECT_EQ(ingameRequests, 1);
  // Entry stays True because it was loaded and never shown, the main mark has moved to Ingame, and
  // Rewarded was never fetched.
  EXPECT_EQ(setter.GetDebugString(),
            "Cached:\n \\- Entry: True\n \\- [Main] Ingame: True\n \\- Rewarded: False");
}

TEST_F(AdMobBackendTest, AnInterstitialCloseIsDismissedOnceAndMarksItsPlacementUsed) {
  AdMobAdSetter& setter = NewSetter();
  EventLog log(*setter.Manager());
  LogCapture lines;
  setter.FetchInterstitial();
  ASSERT_TRUE(RunUntil([&] { return setter.IsInterstitialLoaded(); }));
  setter.ShowInterstitial();
  // A second show right after the first must not lead to a second dismissal.
  setter.ShowInterstitial();
  ASSERT_TRUE(RunUntil([&] { return log.Count("InterstitialDismissed") == 1; }));
  // Time for a duplicate dismissal to arrive before the count is checked again.
  RunFor(0.05);
  EXPECT_EQ(log.Count("InterstitialDismissed"), 1);
  EXPECT_TRUE(lines.Contains("[AdMobBase] Ad closed: entry-unit"));
}

TEST_F(AdMobBackendTest, MissingAdUnitIdsDisableTheirPlacements) {
  LogCapture lines;
  // Made directly because the fixture's helper always passes a full set of ids.
  AdMobAdSetter setter;
  setter.Init("app", kEntry, "", "", "");
  EXPECT_TRUE(lines.Contains(engine::LogLevel::Warning,
                             "[AdMobBase] Ad id cant be null or empty, placement will be disabled"));
  setter.FetchRewardedVideo();
  setter.LoadBanner();
  EXPECT_TRUE(lines.Contains("[AdMobBase] Requesting banner: "));
  setter.HideBanner();
  RunFor(0.05);
  EXPECT_FALSE(setter.IsRewardedVideoLoaded());
  EXPECT_FALSE(setter.Manager()->IsBannerVisible());
  // The entry placement is never fetched here, so an empty list shows that the rewarded and banner
  // calls sent nothing to the SDK.
  EXPECT_TRUE(Sdk().Requests().empty());
}

TEST_F(AdMobBackendTest, ALoadFailureWithoutMessageIsReportedAsNullmessageAndLoadsAgain) {
  // Load results are used in order: the first fetch fails without a message and the second
  // succeeds.
  Sdk().Script(kEntry, AdUnitScript{{AdLoadScript{AdLoadOutcome::FailWithoutMessage}, AdLoadScript{}},
                                    std::chrono::milliseconds(2)});
  AdMobAdSetter& setter = NewSetter();
  EventLog log(*setter.Manager());
  LogCapture lines;
  setter.FetchInterstitial();
  ASSERT_TRUE(RunUntil([&] { return log.Count("InterstitialReceiveFailed") == 1; }));
  EXPECT_TRUE(lines.Contains("[AdMobBase] Ad load failure: nullmessage"));
  // A fetch is ignored while a load is running, so this one gets through only if the failure ended
  // the loading state.
  setter.FetchInterstitial();
  ASSERT_TRUE(RunUntil([&] { return log.Count("InterstitialReceived") == 1; }));
}

TEST_F(AdMobBackendTest, RequestsCarryTheTargetingState) {
  AdHelper::testModeEnabled = true;
  AdHelper::testDevices = {"device-a", "device-b"};
  AdHelper::SetAdContentFilteringVal(AdContentFiltering::PG);
  AdMobAdSetter& setter = NewSetter();
  LogCapture lines;
  setter.FetchInterstitial();
  // Changed between two fetches with no wait, to show that each request takes the targeting state
  // of its own moment. The first keeps PG and both devices. The second has no devices although the
  // list is still filled, since test mode is off.
  AdHelper::testModeEnabled = false;
  AdHelper::SetAdContentFilteringVal(AdContentFiltering::None);
  setter.FetchRewardedVideo();
  const auto requests = Sdk().Requests();
  // An assertion that stops the test, since the lines below index both requests.
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].request.testDevices, (std::vector<std::string>{"device-a", "device-b"}));
  EXPECT_EQ(requests[0].request.extras, (std::map<std::string, std::string>{{"max_ad_content_rating", "PG"}}));
  EXPECT_TRUE(lines.Contains("[AdMobInterstitialAdWrapper] Interstitial request with maxAdContentRating: PG"));
  EXPECT_TRUE(requests[1].request.testDevices.empty());
  EXPECT_TRUE(requests[1].request.extras.empty());
  EXPECT_FALSE(requests[1].request.tagForChildDirectedTreatment.has_value());
}

// Callbacks still on their way when the backend goes must find nothing to touch.
TEST_F(AdMobBackendTest, CallbacksAfterTheBackendIsGoneTouchNothing) {
  AdUnitScript slow;
  // Long enough that both loads are still pending when the manager is destroyed below.
  slow.latency = std::chrono::milliseconds(20);
  Sdk().Script(kEntry, slow);
  Sdk().Script(kRewarded, slow);
  {
    AdMobAdSetter& setter = NewSetter();
    setter.FetchInterstitial();
    setter.FetchRewardedVideo();
    engine::World::Get().Destroy(&setter.Manager()->gameObject());
    Frames(1);
    // The setter sees the manager as gone once a frame has run after the destroy, and the calls
    // that follow must cope with that.
    EXPECT_EQ(setter.Manager(), nullptr);
    setter.FetchInterstitial();
    EXPECT_FALSE(setter.IsInterstitialLoaded());
  }
  setter_.reset();
  // 60 ms outlasts the 20 ms latency, so both answers arrive with manager and setter gone, and the
  // two frames then run whatever they queued. A stray access would show as a crash, not as a
  // failed expectation.
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  Frames(2);
  // The application is quitting: no second backend is made.
  EXPECT_EQ(AdMobManager::Instance(), nullptr);
}

}  // namespace
