// The facade's start-up: the waits, the backend choice and the held-back first requests.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "ads/admob/admob_ad_setter.h"
#include "ads/manager/facade_fixture.h"

namespace ads_test {
namespace {

using engine::LogLevel;
using Request = AdManagerBase::RequestType;

// Adds nothing to the base. It gives these tests a suite of their own and serves as the base of
// the parameterised one below.
class FacadeSetupTest : public FacadeTest {};

// Neither a finished start, five seconds of waiting nor the end of the loading screen may queue a
// request while they are held back. Only StartDelayedRequests does.
TEST_F(FacadeSetupTest, HeldBackRequestsWaitForTheirReleaseWhateverElseHappens) {
  TestFacade* facade = Start(RulesDocument(true, true), true);
  ASSERT_NE(facade->AdSetter(), nullptr);
  EXPECT_FLOAT_EQ(facade->InitProgress(), 1.0f);
  EXPECT_TRUE(log_.Contains("[AdManagerBase] Config is ready"));
  Seconds(5.0f);
  facade->MarkLoaderFinished();
  EXPECT_TRUE(facade->RequestQueue().empty());
  EXPECT_FALSE(facade->IsReadyForRequests());
  // The loading screen's end switched the placement all the same.
  EXPECT_TRUE(facade->AdSetter()->IsIngameInterstitialMain());
  facade->StartDelayedRequests();
  EXPECT_TRUE(log_.Contains("[AdManagerBase] Requesting initial ads"));
  // The interstitial still goes first although the in-game placement is now main: the order
  // follows the rules' entry setting, not the current placement.
  EXPECT_EQ(facade->RequestQueue(), (std::vector<Request>{Request::Interstitial, Request::Rewarded}));
}

// Start can't be used here, because it returns only once the backend exists. The steps are
// repeated by hand so that the release can come in between.
TEST_F(FacadeSetupTest, AReleaseBeforeTheBackendIsRememberedAndServedWhenItIsMade) {
  engine::Store::Get().SetString(Vexlo::Ads::Internal::AdConfigDownloader::savedConfigKey,
                                 RulesDocument(false, true));
  TestFacade* facade = engine::World::Get().CreateObject("AdManager")->AddComponent<TestFacade>();
  // Online, the age gate's download keeps the backend waiting for a few frames.
  online = true;
  facade->Init(Parameters(true));
  // The precondition of the test: if the backend were already made, the release below would be
  // served at once and nothing would need remembering.
  ASSERT_EQ(facade->AdSetter(), nullptr);
  facade->StartDelayedRequests();
  EXPECT_TRUE(log_.Contains("[AdManagerBase] Trying to start delayed requests but adSetter isnt initialized"));
  EXPECT_TRUE(facade->RequestQueue().empty());
  // Stops at the first frame with a backend, so the queue is looked at before later frames can
  // take requests out of it.
  for (int frame = 0; frame < 600 && !facade->AdSetter(); ++frame) Frames(1);
  ASSERT_NE(facade->AdSetter(), nullptr);
  // No entry interstitial: the in-game placement is main before anything is requested.
  EXPECT_TRUE(facade->AdSetter()->IsIngameInterstitialMain());
  EXPECT_EQ(facade->RequestQueue(), (std::vector<Request>{Request::Rewarded, Request::Interstitial}));
}

// Not held back, the first requests are queued by the facade itself. A later release has nothing
// to let go, so it must not queue them a second time.
TEST_F(FacadeSetupTest, WithoutHeldBackRequestsAReleaseOnlyWarns) {
  TestFacade* facade = Start(RulesDocument(false, false), false);
  // With neither the entry interstitial nor a trigger in the rules, no interstitial is requested
  // and the rewarded video stands alone.
  EXPECT_EQ(facade->RequestQueue(), std::vector<Request>{Request::Rewarded});
  facade->StartDelayedRequests();
  EXPECT_TRUE(log_.Contains(LogLevel::Warning, "[AdManagerBase] Trying to start delayed requests, but they arent set"));
  EXPECT_EQ(facade->RequestQueue(), std::vector<Request>{Request::Rewarded});
}

struct SourceCase {
  const char* name;
  engine::RuntimePlatform platform;
  // Written into the rules as it stands, letter case included.
  const char* mediationSwitch;
  bool mock;
  // The source AdHelper reports after the start. It can name a network even where the mock is
  // used, as in the editor case.
  MediationSource stored;
  // Part of a log line that shows which branch made the choice.
  const char* line;
};

class BackendChoiceTest : public FacadeSetupTest, public ::testing::WithParamInterface<SourceCase> {};

TEST_P(BackendChoiceTest, TheEditorUsesTheMockAndDevicesTheNetworkTheRulesName) {
  const SourceCase& c = GetParam();
  // Must come after SetUp, which sets the editor, and before Start, during which the backend is
  // chosen. TearDown puts the old platform back.
  engine::Platform::Set(c.platform);
  std::string rules = RulesDocument(true, true);
  // Position 1 is just behind the opening brace, so the document begins
  // {"mediationSwitch":"heyzap","id":"test" and goes on unchanged.
  rules.insert(1, std::string(R"("mediationSwitch":")") + c.mediationSwitch + "\",");
  TestFacade* facade = Start(rules, true);
  ASSERT_NE(facade->AdSetter(), nullptr);
  EXPECT_EQ(facade->IsUsingMockAds(), c.mock);
  EXPECT_EQ(Mock(facade) != nullptr, c.mock);
  EXPECT_EQ(AdHelper::MediationSrc(), c.stored);
  EXPECT_TRUE(log_.Contains(c.line)) << c.line;
}

// The three cases cover the mock winning over a named network, a name matched whatever its letter
// case, and heyzap replaced by AdMob both in the backend and in the stored source.
INSTANTIATE_TEST_SUITE_P(
    Sources, BackendChoiceTest,
    ::testing::Values(
        SourceCase{"EditorWithHeyzap", engine::RuntimePlatform::Editor, "heyzap", true, MediationSource::heyzap,
                   "Enabling mock ad setter"},
        SourceCase{"AndroidAdMobInCapitals", engine::RuntimePlatform::Android, "AdMoB", false, MediationSource::adMob,
                   "SetAdMediationSource, current med src: adMob"},
        SourceCase{"AndroidHeyzapWithoutModule", engine::RuntimePlatform::Android, "HEYZAP", false, MediationSource::adMob,
                   "Mediation source is set to heyzap, but there's no module imported, falling back to admob"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FacadeSetupTest, OnAndroidEveryFacadeEventIsRaisedOnTheMainThread) {
  engine::Platform::Set(engine::RuntimePlatform::Android);
  TestFacade* facade = Start(RulesDocument(true, true), false);
  ASSERT_NE(facade->AdSetter(), nullptr);
  const std::thread::id mainThread = std::this_thread::get_id();
  std::vector<std::thread::id> threads;
  std::vector<std::string> seen;
  // The name is copied into the inner lambda because the parameter is gone by the time the event
  // is raised; the two vectors outlive the watching and are taken by reference.
  auto watch = [&](engine::Event<>& event, const char* name) {
    event.Add(facade, name, [&, name] {
      seen.push_back(name);
      threads.push_back(std::this_thread::get_id());
    });
  };
  watch(facade->events.InterstitialReceivedEvent, "InterstitialReceived");
  watch(facade->events.RewardedVideoReceivedEvent, "RewardedReceived");
  watch(facade->events.InterstitialDismissedEvent, "InterstitialDismissed");
  watch(facade->events.RewardedVideoReceivedRewardEvent, "Reward");
  watch(facade->events.RewardedVideoDismissedEvent, "RewardedDismissed");
  // Needs both kinds of time: frames move the facade on, and the real millisecond between them
  // lets the SDK's latencies pass. After 5000 rounds it gives up, and the last check of done
  // becomes the result.
  auto runUntil = [&](const std::function<bool()>& done) {
    for (int i = 0; i < 5000 && !done(); ++i) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  };
  ASSERT_TRUE(runUntil([&] { return facade->CanShowEntryInterstitial() && facade->IsRewardedVideoReady(); }));
  EXPECT_TRUE(facade->TryShowEntryInterstitial());
  // Called without waiting for the interstitial to close. The expected order shows that its
  // dismissal still comes before anything from the rewarded video.
  facade->ShowRewardedVideo();
  ASSERT_TRUE(runUntil([&] { return seen.size() >= 5; }));
  EXPECT_EQ(seen, (std::vector<std::string>{"InterstitialReceived", "RewardedReceived", "InterstitialDismissed",
                                            "Reward", "RewardedDismissed"}));
  for (std::thread::id thread : threads) EXPECT_EQ(thread, mainThread);
}

// Requests stay held back, so no interstitial can load and only the timeout can settle that half.
// The rules are ready from the start, which leaves the interstitial as the one thing to wait for.
TEST_F(FacadeSetupTest, InitFinishesWhenTheRulesAndTheEntryInterstitialAreSettled) {
  TestFacade* facade = Start(RulesDocument(true, true), true);
  EXPECT_TRUE(facade->IsConfigReadyOrTimedOut());
  EXPECT_FALSE(facade->IsInitialInterstitialCachedOrTimedOut());
  EXPECT_FALSE(facade->IsInitFinished());
  facade->MarkSceneLoaded();
  // The full five seconds are still left just after the scene is marked as loaded, so the 5.1 s
  // below are enough to pass them.
  EXPECT_FLOAT_EQ(facade->SnrTimeoutLeft(), 5.0f);
  Seconds(5.1f);
  EXPECT_TRUE(facade->IsInitialInterstitialCachedOrTimedOut());
  EXPECT_TRUE(facade->IsInitFinished());
}

}  // namespace
}  // namespace ads_test
