/*
 * Drives the ad SDK through scripted loads and shows and checks which callbacks come back, in what
 * order and on which thread. A test scripts an ad unit by its id, creates an ad, points its
 * callbacks at an event log and then waits on that log, because the answers arrive asynchronously.
 * The log only grows, so each wait names the total number of events so far. To show that something
 * does not happen, a test waits out a short limit and compares what is there. A presenter set on
 * the SDK takes over closing a shown ad.
 */
#include "platform/adsdk/ad_sdk.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

#include "support/engine_fixture.h"
#include "support/log_capture.h"

namespace {

using namespace std::chrono_literals;
using engine::AdCallbacks;
using engine::AdLoadOutcome;
using engine::AdLoadScript;
using engine::AdRequest;
using engine::AdRequestBuilder;
using engine::AdSdk;
using engine::AdUnitScript;
using engine::RewardedShowOutcome;

// Collects what an ad reports, from whatever thread reports it.
class EventLog {
 public:
  AdCallbacks Callbacks() {
    return {[this] { Add("loaded"); },
            [this](const std::optional<std::string>& message) {
              Add("failed:" + message.value_or("<none>"));
            },
            [this] { Add("opening"); }, [this] { Add("closed"); }, [this] { Add("rewarded"); }};
  }

  // The events once there are `count` of them, or what came within `limit`.
  std::vector<std::string> WaitFor(size_t count, std::chrono::milliseconds limit = 5000ms) {
    std::unique_lock lock(mutex_);
    // The count is a total since the log was made, not the number of new events. After a load and
    // a full show it is 3: loaded, opening, closed. A count of 0 returns a snapshot at once, while
    // a count that is never reached blocks for the whole limit.
    changed_.wait_for(lock, limit, [&] { return events_.size() >= count; });
    return events_;
  }

  std::set<std::thread::id> Threads() const {
    std::lock_guard lock(mutex_);
    return threads_;
  }

 private:
  void Add(std::string event) {
    {
      // The lock ends before the notification, so a woken waiter can take the mutex at once. The
      // predicate in WaitFor covers an event that was added before the wait began.
      std::lock_guard lock(mutex_);
      events_.push_back(std::move(event));
      threads_.insert(std::this_thread::get_id());
    }
    changed_.notify_all();
  }

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> events_;
  std::set<std::thread::id> threads_;
};

// Short delays keep the tests quick, but their order matters: the late reward at 60 ms has to stay
// behind the close at 20 ms, or the late_reward case would see its last two events swapped.
engine::AdSdkSettings FastSettings() {
  engine::AdSdkSettings settings;
  settings.defaultLatency = 10ms;
  settings.headlessCloseDelay = 20ms;
  settings.lateRewardDelay = 60ms;
  return settings;
}

// Builds a script with a single load answer. Since the last answer repeats, every load of that
// unit gets the same one.
AdUnitScript Answer(AdLoadScript load, std::chrono::milliseconds latency = 10ms) {
  AdUnitScript script;
  script.loads = {std::move(load)};
  script.latency = latency;
  return script;
}

class AdSdkTest : public testing_support::EngineTest {
 protected:
  AdSdkTest() : sdk_(FastSettings()) { sdk_.Initialize("ca-app-pub-test~1"); }

  // Outlives the SDK, whose thread may still report to it until the SDK is gone.
  EventLog events_;
  // Members are destroyed in reverse order of declaration, so the SDK has to stay below the log
  // for the log to outlive it.
  AdSdk sdk_;
};

TEST_F(AdSdkTest, CallbacksArriveOnTheSdksOwnThread) {
  auto ad = sdk_.CreateInterstitial("entry");
  ad->SetCallbacks(events_.Callbacks());
  ad->LoadAd(AdRequestBuilder().Build());
  // Show does nothing without a loaded ad, so the test has to see the load arrive before it goes
  // on.
  EXPECT_EQ(events_.WaitFor(1), std::vector<std::string>{"loaded"});
  EXPECT_TRUE(ad->IsLoaded());
  ad->Show();
  EXPECT_EQ(events_.WaitFor(3), (std::vector<std::string>{"loaded", "opening", "closed"}));

  const std::set<std::thread::id> threads = events_.Threads();
  // An empty set would pass the next check without proving anything, so the test first makes sure
  // that some thread reported.
  ASSERT_FALSE(threads.empty());
  EXPECT_EQ(threads.count(std::this_thread::get_id()), 0u);
}

TEST_F(AdSdkTest, RecordsEveryRequestWithDevicesExtrasAndChildTag) {
  auto interstitial = sdk_.CreateInterstitial("ingame");
  interstitial->LoadAd(AdRequestBuilder()
                           .AddTestDevice("0123456789ABCDEF0123456789ABCDEF")
                           .AddTestDevice("FEDCBA9876543210FEDCBA9876543210")
                           .AddExtra("max_ad_content_rating", "PG")
                           .AddExtra("tag_for_under_age_of_consent", "true")
                           .TagForChildDirectedTreatment(true)
                           .Build());
  sdk_.RewardedVideo()->LoadAd(AdRequestBuilder().TagForChildDirectedTreatment(false).Build(),
                               "rewarded");
  auto banner = sdk_.CreateBanner("banner", {320, 50}, engine::AdPosition::Bottom);
  banner->LoadAd(AdRequestBuilder().Build());

  // The list is read straight after the calls, without waiting for answers, so a request has to be
  // recorded when LoadAd is called. The entries keep the order of the calls across all three
  // formats.
  const std::vector<engine::RecordedAdRequest> requests = sdk_.Requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].format, engine::AdFormat::Interstitial);
  EXPECT_EQ(requests[0].adUnitId, "ingame");
  EXPECT_EQ(requests[0].request.testDevices,
            (std::vector<std::string>{"0123456789ABCDEF0123456789ABCDEF",
                                      "FEDCBA9876543210FEDCBA9876543210"}));
  EXPECT_EQ(requests[0].request.extras,
            (std::map<std::string, std::string>{{"max_ad_content_rating", "PG"},
                                                {"tag_for_under_age_of_consent", "true"}}));
  EXPECT_EQ(requests[0].request.tagForChildDirectedTreatment, true);

  EXPECT_EQ(requests[1].format, engine::AdFormat::RewardedVideo);
  EXPECT_EQ(requests[1].adUnitId, "rewarded");
  EXPECT_EQ(requests[1].request.tagForChildDirectedTreatment, false);

  EXPECT_EQ(requests[2].format, engine::AdFormat::Banner);
  EXPECT_TRUE(requests[2].request.testDevices.empty());
  EXPECT_TRUE(requests[2].request.extras.empty());
  // The child tag has three states. A builder that was never told leaves it unset, which is
  // different from the explicit false in the second request.
  EXPECT_EQ(requests[2].request.tagForChildDirectedTreatment, std::nullopt);
}

TEST(AdRequestBuilder, SameExtraTwiceKeepsTheLastValue) {
  const AdRequest request = AdRequestBuilder()
                                .AddExtra("max_ad_content_rating", "G")
                                .AddExtra("max_ad_content_rating", "T")
                                .Build();
  EXPECT_EQ(request.extras.at("max_ad_content_rating"), "T");
}

// One scripted answer to a load, with the events it has to cause and whether the ad then counts as
// loaded. An empty event list means that the SDK stays silent.
struct LoadCase {
  const char* name;
  AdLoadScript script;
  std::vector<std::string> events;
  bool loaded;
};

class AdSdkLoadOutcomeTest : public AdSdkTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(AdSdkLoadOutcomeTest, ScriptedLoadOutcome) {
  const LoadCase& c = GetParam();
  sdk_.Script("unit", Answer(c.script));
  auto ad = sdk_.CreateInterstitial("unit");
  ad->SetCallbacks(events_.Callbacks());
  ad->LoadAd(AdRequestBuilder().Build());
  // Silence can only be shown by waiting the limit out, so that case gets 200 ms, well past the 10
  // ms latency. The others return as soon as their event arrives, and 5 s is just their upper
  // bound.
  const auto limit = c.events.empty() ? 200ms : 5000ms;
  // Waiting for 0 events would return at once and pass before a wrong answer could arrive, so the
  // silent case waits for 1 that must not come.
  EXPECT_EQ(events_.WaitFor(std::max<size_t>(c.events.size(), 1), limit), c.events);
  EXPECT_EQ(ad->IsLoaded(), c.loaded);
}

// The message given to fail_without_message must not reach the callback. The case names become
// part of the test names, where GoogleTest accepts only letters, digits and underscores, and they
// have to be unique.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, AdSdkLoadOutcomeTest,
    ::testing::Values(LoadCase{"fill", {AdLoadOutcome::Fill, ""}, {"loaded"}, true},
                      LoadCase{"fail_with_message",
                               {AdLoadOutcome::FailWithMessage, "Network error"},
                               {"failed:Network error"},
                               false},
                      LoadCase{"fail_without_message",
                               {AdLoadOutcome::FailWithoutMessage, "ignored"},
                               {"failed:<none>"},
                               false},
                      LoadCase{"never_answer", {AdLoadOutcome::NeverAnswer, ""}, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdSdkTest, ScriptedLoadsAreUsedInTurnAndTheLastOneRepeats) {
  AdUnitScript script;
  script.latency = 5ms;
  script.loads = {{AdLoadOutcome::FailWithMessage, "No fill."}, {AdLoadOutcome::Fill, ""}};
  sdk_.Script("retry", script);
  auto ad = sdk_.CreateInterstitial("retry");
  ad->SetCallbacks(events_.Callbacks());
  // Each round waits for its own answer before the next load, so loads never overlap. With two
  // scripted answers, load 1 fails, load 2 fills, and load 3 reuses the second answer and fills
  // again.
  for (size_t i = 1; i <= 3; ++i) {
    ad->LoadAd(AdRequestBuilder().Build());
    events_.WaitFor(i);
  }
  EXPECT_EQ(events_.WaitFor(3), (std::vector<std::string>{"failed:No fill.", "loaded", "loaded"}));
}

// The expected events start with the load, so they are the complete log of the ad and not just
// what the show adds.
struct RewardedCase {
  const char* name;
  RewardedShowOutcome outcome;
  std::vector<std::string> events;
};

class AdSdkRewardedOutcomeTest : public AdSdkTest,
                                 public ::testing::WithParamInterface<RewardedCase> {};

TEST_P(AdSdkRewardedOutcomeTest, ScriptedRewardedShow) {
  AdUnitScript script;
  script.latency = 5ms;
  script.rewardedShow = GetParam().outcome;
  sdk_.Script("rewarded", script);
  auto video = sdk_.RewardedVideo();
  video->SetCallbacks(events_.Callbacks());
  video->LoadAd(AdRequestBuilder().Build(), "rewarded");
  ASSERT_EQ(events_.WaitFor(1), std::vector<std::string>{"loaded"});
  video->Show();
  // Showing uses the ad up: it stops being loaded as soon as Show returns, before the close is
  // reported.
  EXPECT_FALSE(video->IsLoaded());
  EXPECT_EQ(events_.WaitFor(GetParam().events.size()), GetParam().events);
  // Nothing further arrives.
  std::this_thread::sleep_for(150ms);
  // The 150 ms pause is longer than the close delay and the late reward delay together (20 + 60
  // ms). A stray close after reward_only, or a second reward, would be in this snapshot.
  EXPECT_EQ(events_.WaitFor(0), GetParam().events);
}

// The four outcomes cover a reward before the close, none at all, one with no close after it, and
// one that comes after the close.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, AdSdkRewardedOutcomeTest,
    ::testing::Values(
        RewardedCase{"reward_then_close",
                     RewardedShowOutcome::RewardThenClose,
                     {"loaded", "opening", "rewarded", "closed"}},
        RewardedCase{"close_only", RewardedShowOutcome::CloseOnly, {"loaded", "opening", "closed"}},
        RewardedCase{
            "reward_only", RewardedShowOutcome::RewardOnly, {"loaded", "opening", "rewarded"}},
        RewardedCase{"late_reward",
                     RewardedShowOutcome::LateReward,
                     {"loaded", "opening", "closed", "rewarded"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdSdkTest, ShownInterstitialCanBeLoadedAgain) {
  auto ad = sdk_.CreateInterstitial("entry");
  ad->SetCallbacks(events_.Callbacks());
  ad->LoadAd(AdRequestBuilder().Build());
  events_.WaitFor(1);
  ad->Show();
  events_.WaitFor(3);
  EXPECT_FALSE(ad->IsLoaded());
  ad->LoadAd(AdRequestBuilder().Build());
  // The fourth event in total is the second load, after loaded, opening and closed from the first
  // round.
  EXPECT_EQ(events_.WaitFor(4).back(), "loaded");
  EXPECT_TRUE(ad->IsLoaded());
}

TEST_F(AdSdkTest, ShowWithoutALoadedAdDoesNothing) {
  testing_support::LogCapture log;
  auto ad = sdk_.CreateInterstitial("entry");
  ad->SetCallbacks(events_.Callbacks());
  ad->Show();
  sdk_.RewardedVideo()->Show();
  // Nothing is expected, so this always takes the full 100 ms. That is ten times the default
  // latency and five times the close delay.
  EXPECT_TRUE(events_.WaitFor(1, 100ms).empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "with no ad loaded"));
}

TEST_F(AdSdkTest, NoCallbackAfterDestroy) {
  sdk_.Script("slow", Answer({AdLoadOutcome::Fill, ""}, 50ms));
  auto ad = sdk_.CreateInterstitial("slow");
  ad->SetCallbacks(events_.Callbacks());
  ad->LoadAd(AdRequestBuilder().Build());
  // Destroy comes while the 50 ms load is still pending. The 150 ms wait then runs well past the
  // moment the answer was due.
  ad->Destroy();
  EXPECT_TRUE(events_.WaitFor(1, 150ms).empty());
  EXPECT_FALSE(ad->IsLoaded());
}

TEST_F(AdSdkTest, DroppingTheAdObjectCancelsItsCallbacks) {
  sdk_.Script("slow", Answer({AdLoadOutcome::Fill, ""}, 50ms));
  {
    // The inner scope holds the only reference the test has. Leaving it must cancel the pending
    // answer just as Destroy does, although nobody calls Destroy.
    auto ad = sdk_.CreateInterstitial("slow");
    ad->SetCallbacks(events_.Callbacks());
    ad->LoadAd(AdRequestBuilder().Build());
  }
  EXPECT_TRUE(events_.WaitFor(1, 150ms).empty());
}

// Holds the shown ads until the test closes them, as a window would until the player clicks.
class HeldPresenter : public engine::AdPresenter {
 public:
  // Keeps the handle instead of closing it, so the ad stays open until a test calls Close. An ad
  // and its handle share the same index in the two lists.
  void Present(const engine::TestAdView& ad, engine::AdCloseHandle close) override {
    std::lock_guard lock(mutex);
    shown.push_back(ad);
    handles.push_back(close);
  }
  std::mutex mutex;
  std::vector<engine::TestAdView> shown;
  std::vector<engine::AdCloseHandle> handles;
};

TEST_F(AdSdkTest, PresenterClosesTheAdExactlyOnce) {
  auto presenter = std::make_shared<HeldPresenter>();
  sdk_.SetPresenter(presenter);
  auto ad = sdk_.CreateInterstitial("entry");
  ad->SetCallbacks(events_.Callbacks());
  ad->LoadAd(AdRequestBuilder().Build());
  events_.WaitFor(1);
  ad->Show();
  // The size is checked right after Show, so the presenter has to be called before Show returns.
  // It is an ASSERT because the lines below index into the list.
  ASSERT_EQ(presenter->shown.size(), 1u);
  EXPECT_EQ(presenter->shown[0].adUnitId, "entry");
  EXPECT_EQ(presenter->shown[0].format, engine::AdFormat::Interstitial);
  EXPECT_EQ(presenter->shown[0].text, "Test interstitial\nAd unit: entry");
  // Asks for a third event that must not come. Left to itself the ad would close after 20 ms, so
  // 150 ms without a close shows that the presenter now decides.
  EXPECT_EQ(events_.WaitFor(3, 150ms), (std::vector<std::string>{"loaded", "opening"}));

  // This is a copy of the stored handle. It still acts on the same shown ad, and its second Close
  // must not report another event.
  engine::AdCloseHandle close = presenter->handles[0];
  EXPECT_TRUE(close.IsOpen());
  close.Close();
  close.Close();
  EXPECT_FALSE(close.IsOpen());
  EXPECT_EQ(events_.WaitFor(3), (std::vector<std::string>{"loaded", "opening", "closed"}));
  std::this_thread::sleep_for(50ms);
  // A snapshot after a further pause, since WaitFor(3) returns at the third event and would miss a
  // second close that arrives later.
  EXPECT_EQ(events_.WaitFor(0).size(), 3u);
}

TEST_F(AdSdkTest, DestroyedAdIsWithdrawnFromThePresenter) {
  auto presenter = std::make_shared<HeldPresenter>();
  sdk_.SetPresenter(presenter);
  auto ad = sdk_.CreateInterstitial("entry");
  ad->SetCallbacks(events_.Callbacks());
  ad->LoadAd(AdRequestBuilder().Build());
  events_.WaitFor(1);
  ad->Show();
  events_.WaitFor(2);
  ad->Destroy();
  // Destroy invalidates the handle the presenter still holds. Closing through it afterwards does
  // nothing, so the log ends at opening, without a closed event.
  EXPECT_FALSE(presenter->handles[0].IsOpen());
  presenter->handles[0].Close();
  EXPECT_EQ(events_.WaitFor(3, 100ms), (std::vector<std::string>{"loaded", "opening"}));
}

TEST_F(AdSdkTest, BannerHasItsSizeAndPositionAndTogglesVisibility) {
  auto banner = sdk_.CreateBanner("banner", {320, 50}, engine::AdPosition::Bottom);
  banner->SetCallbacks(events_.Callbacks());
  EXPECT_EQ(banner->Size().width, 320);
  EXPECT_EQ(banner->Size().height, 50);
  EXPECT_EQ(banner->Position(), engine::AdPosition::Bottom);
  // A banner is visible from the moment it is created. Show and Hide only switch that flag and
  // work before any load, unlike Show on the full-screen ads.
  EXPECT_TRUE(banner->IsVisible());
  banner->Hide();
  EXPECT_FALSE(banner->IsVisible());
  banner->Show();
  EXPECT_TRUE(banner->IsVisible());
  banner->LoadAd(AdRequestBuilder().Build());
  EXPECT_EQ(events_.WaitFor(1), std::vector<std::string>{"loaded"});
  EXPECT_TRUE(banner->IsLoaded());
}

TEST(AdSdkShutdown, PendingWorkIsDroppedAndAdsOutlivingTheSdkStaySafe) {
  EventLog events;
  std::shared_ptr<engine::InterstitialAd> ad;
  std::shared_ptr<engine::RewardedVideoAd> video;
  {
    engine::AdSdkSettings settings = FastSettings();
    // Ten seconds of latency guarantees that both loads are still pending when the SDK goes out of
    // scope.
    settings.defaultLatency = 10000ms;
    AdSdk sdk(settings);
    sdk.Initialize("app");
    ad = sdk.CreateInterstitial("entry");
    ad->SetCallbacks(events.Callbacks());
    ad->LoadAd(AdRequestBuilder().Build());
    video = sdk.RewardedVideo();
    video->SetCallbacks(events.Callbacks());
    video->LoadAd(AdRequestBuilder().Build(), "rewarded");
  }
  // The ads are held by shared pointers declared outside the scope, so they are still alive here
  // while their SDK is gone. Loading or showing them has to be harmless and report nothing.
  ad->LoadAd(AdRequestBuilder().Build());
  ad->Show();
  video->Show();
  EXPECT_TRUE(events.WaitFor(1, 50ms).empty());
}

TEST(AdSdkShared, ResetGivesAFreshSdk) {
  AdSdk::Shared().Initialize("app");
  EXPECT_TRUE(AdSdk::Shared().IsInitialized());
  // Reset drops the shared SDK together with its initialized state, and the next call to Shared
  // gets a new one. The last reset keeps this test's instance from reaching later tests.
  AdSdk::ResetShared();
  EXPECT_FALSE(AdSdk::Shared().IsInitialized());
  AdSdk::ResetShared();
}

}  // namespace
