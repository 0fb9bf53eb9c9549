// The facade's request queue and shows, on the editor's mock backend, whose loads answer in
// unscaled time and report straight to the relay.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ads/manager/facade_fixture.h"
#include "ads/mock/mock_ad.h"
#include "platform/schedule/call_scheduler.h"
#include "platform/time/game_time.h"

namespace ads_test {
namespace {

using engine::LogLevel;
using Request = AdManagerBase::RequestType;

// Each test gets a facade whose first requests are held back, so the mock loader can be given its
// delay and result before anything reaches it. What has already left the queue is then followed
// through the captured log.
class FacadeQueueTest : public FacadeTest {
 protected:
  // Held-back requests, the mock loads taking `loadSeconds`, then released.
  TestFacade* Released(bool entryEnabled, float loadSeconds, bool loadsSucceed = true) {
    // The second true holds back the initial requests. Start returns once the backend exists, and
    // the backend is what gives access to the loader set below.
    TestFacade* facade = Start(RulesDocument(entryEnabled, true), true);
    EXPECT_NE(facade->AdSetter(), nullptr);
    // Both values must be in place before StartDelayedRequests, or the first load would run with
    // the loader's own delay and result.
    Mock(facade)->Loader()->mockAdLoadDelay = loadSeconds;
    Mock(facade)->Loader()->mockAdRequestResult = loadsSucceed;
    // Shows that nothing was queued before the release, so the counts and queue contents the tests
    // check begin with it.
    EXPECT_TRUE(facade->RequestQueue().empty());
    facade->StartDelayedRequests();
    return facade;
  }
  size_t Added(const std::string& type) const { return Count("Ad request added to queue: " + type); }
  // Counts matching log lines, not occurrences: a line that holds the text twice adds one. The log
  // reaches back to the construction of the fixture, so totals include what happened during Start.
  size_t Count(const std::string& text) const {
    size_t count = 0;
    for (const auto& line : log_.Lines()) count += line.text.find(text) != std::string::npos;
    return count;
  }
  // The scheduler finds a pending call by its owner and the name of the method, so the name passed
  // here must match the one the facade schedules with.
  static bool RetryPending(AdManagerBase* facade, const char* name) {
    return engine::CallScheduler::Main().IsPending(facade, name);
  }
};

// With loads of 0.5 s, the interstitial is done at about 0.5 s and the gap ends at about 1.5 s.
// The checks fall at about 1.45 s, still closed, and 1.65 s, when the rewarded request is out.
TEST_F(FacadeQueueTest, OneRequestAtATimeInOrderWithARealSecondBetween) {
  TestFacade* facade = Released(true, 0.5f);
  // No frame has run since the release, so both requests are still queued. With the entry
  // interstitial enabled, the interstitial goes first.
  EXPECT_EQ(facade->RequestQueue(), (std::vector<Request>{Request::Interstitial, Request::Rewarded}));
  Frames(1);
  MockAdLoader* loader = Mock(facade)->Loader();
  EXPECT_TRUE(loader->IsWaitingForAd("entry"));
  EXPECT_FALSE(loader->IsWaitingForAd("rewarded"));
  // A request being worked on is no longer listed as queued, so the two parts of the status never
  // name it twice. The queue's part comes last in the debug text, hence the search from the end.
  const std::string status = facade->GetDebugString();
  EXPECT_EQ(status.substr(status.rfind("Request queue:")),
            "Request queue:Working (Interstitial) | Queued: Rewarded, ");

  Seconds(0.55f);
  EXPECT_TRUE(facade->AdSetter()->IsInterstitialLoaded());
  EXPECT_EQ(Count("Finished ad request: Interstitial"), 1u);
  // The gap after a request is real time: a paused game waits it out all the same.
  engine::Time::SetTimeScale(0.0f);
  Seconds(0.9f);
  EXPECT_FALSE(loader->IsWaitingForAd("rewarded"));
  Seconds(0.2f);
  EXPECT_TRUE(loader->IsWaitingForAd("rewarded"));
  // The rewarded request needs its 0.5 s load and then another one-second gap, about 1.5 s in all,
  // before the queue counts as idle.
  Seconds(1.6f);
  EXPECT_TRUE(facade->RequestQueue().empty());
  EXPECT_EQ(facade->GetDebugString().substr(facade->GetDebugString().rfind("Request queue:")), "Request queue:-");
}

// No frame runs here, so neither request has started and both repeats meet a queue that still
// holds their type. The repeat is dropped and the order stays as it was.
TEST_F(FacadeQueueTest, ATypeAlreadyQueuedIsWarnedAndKeptOnce) {
  TestFacade* facade = Released(false, 0.5f);
  // Without an entry interstitial the rewarded request goes first, the reverse of the order with
  // one.
  EXPECT_EQ(facade->RequestQueue(), (std::vector<Request>{Request::Rewarded, Request::Interstitial}));
  facade->EnqueueRewardedRequest();
  facade->EnqueueInterstitialRequest();
  EXPECT_EQ(facade->RequestQueue(), (std::vector<Request>{Request::Rewarded, Request::Interstitial}));
  EXPECT_TRUE(log_.Contains(LogLevel::Warning, "[AdManagerBase] Ad request queue already contains: Rewarded"));
  EXPECT_TRUE(log_.Contains(LogLevel::Warning, "[AdManagerBase] Ad request queue already contains: Interstitial"));
  EXPECT_EQ(Added("Rewarded"), 1u);
}

// The load takes 6 s but the queue gives a request 3 s. At 2.9 s it still holds its turn, at 3.1 s
// it has given it up while the loader goes on, and at 6.1 s the load arrives and is reported once.
TEST_F(FacadeQueueTest, ARequestThatDoesNotLoadLeavesAfterThreeSecondsAndItsLoadStillArrives) {
  TestFacade* facade = Released(false, 6.0f);
  int received = 0;
  facade->events.RewardedVideoReceivedEvent.Add(facade, &received, [&] { ++received; });
  Seconds(2.9f);
  EXPECT_EQ(Count("Finished ad request: Rewarded"), 0u);
  Seconds(0.2f);
  EXPECT_EQ(Count("Finished ad request: Rewarded, timeout left: -"), 1u);
  EXPECT_EQ(facade->RequestQueue(), std::vector<Request>{Request::Interstitial});
  EXPECT_TRUE(Mock(facade)->Loader()->IsWaitingForAd("rewarded"));
  Seconds(3.0f);
  EXPECT_EQ(received, 1);
  // A load that arrives late is no failure: nothing is retried.
  EXPECT_FALSE(RetryPending(facade, "EnqueueRewardedRequest"));
}

// The failure comes at about 0.2 s and schedules the retry. The paused 20 s do not count, so with
// the 0.1 s before them, 9 s more make about 9.1 s and a further 1.2 s about 10.3 s, past the ten.
TEST_F(FacadeQueueTest, AFailedLoadIsRetriedTenSecondsOfGameTimeLaterOnTheIngamePlacement) {
  TestFacade* facade = Released(true, 0.2f, false);
  Seconds(0.3f);
  EXPECT_TRUE(log_.Contains(LogLevel::Warning, "[AdManagerBase] Interstitial Ad receive failed"));
  // The failure itself moves the main placement to the in-game one, before the retry is made.
  EXPECT_TRUE(facade->AdSetter()->IsIngameInterstitialMain());
  EXPECT_TRUE(RetryPending(facade, "EnqueueInterstitialRequest"));
  // Set before the retry, so that its load succeeds. The rewarded request, still waiting its turn
  // at this point, succeeds too.
  Mock(facade)->Loader()->mockAdRequestResult = true;

  // Game time: a paused game retries nothing.
  engine::Time::SetTimeScale(0.0f);
  Seconds(20.0f);
  EXPECT_EQ(Added("Interstitial"), 1u);
  engine::Time::SetTimeScale(1.0f);
  Seconds(9.0f);
  EXPECT_EQ(Added("Interstitial"), 1u);
  Seconds(1.2f);
  EXPECT_EQ(Added("Interstitial"), 2u);
  Seconds(2.0f);
  EXPECT_TRUE(Mock(facade)->IsInterstitialLoaded());
  // The entry placement is not asked for again, so the interstitial that loaded is the in-game
  // one.
  EXPECT_FALSE(Mock(facade)->Loader()->IsWaitingForAd("entry"));
}

TEST_F(FacadeQueueTest, AClosedAdIsReplacedTwoSecondsLaterAndListenersSeeTheRetryScheduled) {
  TestFacade* facade = Released(true, 0.2f);
  // Two loads of 0.2 s, each with its one-second gap, take about 2.4 s, so both ads are cached and
  // the queue is idle again.
  Seconds(2.5f);
  ASSERT_TRUE(facade->CanShowEntryInterstitial());
  ASSERT_TRUE(facade->IsRewardedVideoReady());
  // Filled in by the listener, because the order matters: looking after AdClosed returns could not
  // tell whether the retry was scheduled before or after the listeners were called.
  bool retryPendingWhenTold = false, switchedWhenTold = false;
  facade->events.InterstitialDismissedEvent.Add(facade, &retryPendingWhenTold, [&] {
    retryPendingWhenTold = RetryPending(facade, "EnqueueInterstitialRequest");
    switchedWhenTold = facade->AdSetter()->IsIngameInterstitialMain();
  });

  EXPECT_TRUE(facade->TryShowEntryInterstitial());
  // Closes the ad through the backend directly, with no frame or tap, so the two-second wait
  // starts here.
  Mock(facade)->AdClosed("entry", true);
  EXPECT_TRUE(retryPendingWhenTold);
  EXPECT_TRUE(switchedWhenTold);
  facade->ShowRewardedVideo();
  Mock(facade)->AdClosed("rewarded", true);
  EXPECT_TRUE(RetryPending(facade, "EnqueueRewardedRequest"));
  Seconds(1.9f);
  EXPECT_EQ(Added("Interstitial"), 1u);
  Seconds(0.2f);
  EXPECT_EQ(Added("Interstitial"), 2u);
  EXPECT_EQ(Added("Rewarded"), 2u);
  // The replacements also go through the queue one after the other: 0.2 s, a one-second gap and
  // 0.2 s again, about 1.4 s.
  Seconds(3.0f);
  EXPECT_TRUE(Mock(facade)->IsInterstitialLoaded());
  EXPECT_TRUE(Mock(facade)->IsRewardedVideoLoaded());
}

TEST_F(FacadeQueueTest, OfflineEveryGateIsFalseAndTheShowsSaySo) {
  TestFacade* facade = Released(true, 0.2f);
  Seconds(2.5f);
  ASSERT_TRUE(facade->CanShowEntryInterstitial());
  // Switched off only after the ads are cached, so the missing network is the one thing that can
  // turn the gates false.
  online = false;
  const std::vector<std::pair<const char*, std::function<bool()>>> gates = {
      {"IsInterstitialReady", [&] { return facade->IsInterstitialReady(); }},
      {"CanShowEntryInterstitial", [&] { return facade->CanShowEntryInterstitial(); }},
      {"CanShowInGameInterstitial", [&] { return facade->CanShowInGameInterstitial("game_exit"); }},
      {"IsRewardedVideoReady", [&] { return facade->IsRewardedVideoReady(); }},
      {"TryShowEntryInterstitial", [&] { return facade->TryShowEntryInterstitial(); }},
      {"ShowInGameInterstitial", [&] { return facade->ShowInGameInterstitial("game_exit"); }},
      {"ShowInGameInterstitialNoConfig", [&] { return facade->ShowInGameInterstitialNoConfig(); }},
  };
  for (const auto& [name, gate] : gates) EXPECT_FALSE(gate()) << name;
  // This show returns nothing, so the log line is what tells of the refusal.
  facade->ShowRewardedVideo();
  EXPECT_TRUE(log_.Contains("[AdManagerBase] Show rewarded video failed. No connection."));
  Frames(1);
  EXPECT_TRUE(engine::World::Get().FindObjectsOfType<MockAd>().empty());
}

// The rules list only game_exit. With the same interstitial cached, menu_exit is refused and
// game_exit allowed, so the trigger's name makes the difference.
TEST_F(FacadeQueueTest, AnIngameTriggerTheRulesDoNotListShowsNothing) {
  TestFacade* facade = Released(false, 0.2f);
  Seconds(3.0f);
  ASSERT_TRUE(facade->IsInterstitialReady());
  EXPECT_FALSE(facade->CanShowInGameInterstitial("menu_exit"));
  EXPECT_TRUE(facade->CanShowInGameInterstitial("game_exit"));
  EXPECT_TRUE(facade->ShowInGameInterstitial("game_exit"));
  // A successful in-game show leaves this mark on the rules' handler.
  EXPECT_TRUE(facade->ConfigHandler()->firstGameInterstitialShown);
}

}  // namespace
}  // namespace ads_test
