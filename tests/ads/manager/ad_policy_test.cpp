// The game's ad policy: its parameters, its readiness for the boot loader and the short
// operations of the results screen and the shop.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ads/manager/ad_manager.h"
#include "ads/manager/facade_fixture.h"
#include "ads/parameters/missing_parameter_error.h"
#include "ads/parameters/parameter_config.h"
#include "platform/net/reachability.h"

namespace ads_test {
namespace {

using engine::LogLevel;
using engine::NetworkReachability;
using engine::Reachability;

// Drives AdManager through its public calls, with saved rules standing in for a download and
// network reachability set by hand.
class AdPolicyTest : public FacadeTest {
 protected:
  void TearDown() override {
    // The override is static and would otherwise carry over into the next test.
    Reachability::SetOverride(std::nullopt);
    FacadeTest::TearDown();
  }
  // The policy set up from the project parameters with the rules of an earlier run; the
  // network is off while the rules and the age gate settle.
  AdManager* StartPolicy(const std::string& rules, bool goOnline = true) {
    // The rules must be in the store before Init runs, since with the network off there is nothing
    // to download them from.
    engine::Store::Get().SetString(Vexlo::Ads::Internal::AdConfigDownloader::savedConfigKey, rules);
    Reachability::SetOverride(NetworkReachability::NotReachable);
    AdManager* ads = AdManager::Instance();
    ads->Init();
    // Waits at most 600 frames for the setter. If it does not appear, the failure below is
    // recorded but the policy is still returned.
    for (int frame = 0; frame < 600 && !ads->AdSetter(); ++frame) Frames(1);
    EXPECT_NE(ads->AdSetter(), nullptr);
    // Switched only now, so setup itself always runs offline and the tests differ only in what
    // follows.
    Reachability::SetOverride(goOnline ? NetworkReachability::ReachableViaLocalAreaNetwork
                                       : NetworkReachability::NotReachable);
    return ads;
  }
  // The boot loader's wait: frames until the policy is ready; the game seconds waited.
  static float WaitUntilReady(AdManager* ads) {
    // Marked before the clock is read, so the measured time starts with the scene loaded. After
    // 1200 frames the loop gives up and returns the time so far, so a caller that needs readiness
    // checks IsReady itself.
    ads->MarkSceneLoaded();
    const float begin = engine::Time::GameTime();
    for (int frame = 0; frame < 1200 && !ads->IsReady(); ++frame) Frames(1);
    return engine::Time::GameTime() - begin;
  }
};

// The first three flags are the conditions for the entry ad: its rule, the network and the release
// of the held-back requests. readyEarly says whether the wait must end before the 5 s limit.
struct ReadinessCase {
  const char* name;
  bool entryEnabled;
  bool online;
  bool released;
  bool readyEarly;
};

class ReadinessTest : public AdPolicyTest, public ::testing::WithParamInterface<ReadinessCase> {};

// Ready once the entry interstitial can be shown (its rule, the network, a loaded ad), else
// after more than 5 s of game time.
TEST_P(ReadinessTest, ReadyWhenTheEntryAdCanShowOrAfterFiveSeconds) {
  const ReadinessCase& c = GetParam();
  AdManager* ads = StartPolicy(RulesDocument(c.entryEnabled, true), c.online);
  // The project parameters delay the first requests, so without this call no ad is loaded and only
  // the time limit can end the wait.
  if (c.released) ads->StartDelayedRequests();
  const float waited = WaitUntilReady(ads);
  EXPECT_TRUE(ads->IsReady());
  if (c.readyEarly) {
    EXPECT_LT(waited, 5.0f);
    EXPECT_TRUE(ads->CanShowEntry());
  } else {
    EXPECT_GT(waited, 5.0f);
    // The narrow upper bound shows that the time limit ended the wait, and that it did so within a
    // tenth of a second.
    EXPECT_LT(waited, 5.1f);
    EXPECT_FALSE(ads->CanShowEntry());
  }
}

// The first case meets all three conditions and each of the others turns off exactly one, so a
// failing case names the condition that was ignored.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadinessTest,
    ::testing::Values(ReadinessCase{"EntryRuleNetworkAndLoadedAd", true, true, true, true},
                      ReadinessCase{"NoEntryRule", false, true, true, false},
                      ReadinessCase{"Offline", true, false, true, false},
                      ReadinessCase{"RequestsHeldBack", true, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdPolicyTest, EveryKeyThePolicyReadsIsInEachPlatformsParameters) {
  for (const char* platform : {"android", "editor", "ios"}) {
    std::ifstream in(std::string(VELMO_ASSET_DIR) + "/project-plugin-params-config-" + platform + ".json");
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    const std::optional<ParameterConfig> config = ParameterConfig::FromJson(text.str(), &error);
    ASSERT_TRUE(config) << platform << ": " << error;
    // The keys come from the policy itself, so a key added there must also get a non-empty value
    // in the files of all three platforms.
    for (const std::string& key : AdManager::ParameterKeys()) {
      EXPECT_TRUE(config->Has(key)) << platform << " lacks " << key;
      EXPECT_FALSE(config->Params().at(key).empty()) << platform << " " << key;
    }
  }
}

TEST_F(AdPolicyTest, AMissingParameterIsLoggedAndTheGameStartsWithoutAds) {
  ParameterConfig parameters;
  // Everything given here is valid except that esrb is left out, which makes it the one key the
  // log must name.
  parameters.SetParams({{"ads_admob_app_id", "app"}, {"ads_admob_fs_entry", "entry"},
                        {"ads_admob_fs_ingame", "ingame"}, {"ads_admob_fs_video", "video"},
                        {"url_ad_tag_config", "https://example.invalid/age.json"}});
  AdManager* ads = AdManager::Instance();
  ads->InitWith([&](const std::string& key) { return parameters.Get(key); });
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "[AdManager] Project parameter \"esrb\" is missing"));
  EXPECT_FALSE(ads->initialized);
  // The age gate settles, so the boot loader's wait for it ends.
  EXPECT_TRUE(AgeTagManager::isConfigSet());
  ASSERT_TRUE(ads->ageTagManager);
  // With the network up, the refusals below come from the failed setup and not from a missing
  // connection.
  Reachability::SetOverride(NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_FALSE(ads->CanShowEntry());
  EXPECT_FALSE(ads->TryShowIngame());
  EXPECT_FALSE(ads->CanShowRewardAd());
  // This call and the three after it have no result to check; they must simply return although no
  // ads were set up.
  ads->TryShowRewardAd();
  ads->GameFinished();
  ads->StartDelayedRequests();
  ads->MarkLoaderFinished();
  // No entry ad can become ready here, so the wait has to end through the time limit.
  EXPECT_GT(WaitUntilReady(ads), 5.0f);
  EXPECT_EQ(ads->AdSetter(), nullptr);
  // A second call changes nothing.
  ads->Init();
  EXPECT_EQ(ads->AdSetter(), nullptr);
}

TEST_F(AdPolicyTest, TheProjectParametersFillTheAdsParameters) {
  AdManager* ads = StartPolicy(RulesDocument(true, true));
  EXPECT_TRUE(ads->initialized);
  EXPECT_FALSE(AdParameters::current.appId.empty());
  EXPECT_FALSE(AdParameters::current.entryInterstitialAdUnitId.empty());
  EXPECT_EQ(AdParameters::current.applicationContentRating, "E");
  // This is why the other tests call StartDelayedRequests before they expect a loaded ad.
  EXPECT_TRUE(AdParameters::current.delayInitialRequests);
  EXPECT_FALSE(AdParameters::current.logsEnabled);
  EXPECT_TRUE(AdParameters::current.phoneBannerAdUnitId.empty());
}

TEST_F(AdPolicyTest, TheRewardIsLoggedOnceBeforeTheShopHearsOfItEvenAfterASecondInit) {
  AdManager* ads = StartPolicy(RulesDocument(false, true));
  // StartPolicy has called Init already. A second subscription made here would log the reward
  // twice and fail the count at the end.
  ads->Init();
  ads->StartDelayedRequests();
  std::vector<std::string> order;
  // The handler reads the log at the moment it is called, so the stored text tells whether the
  // policy's own line was written before the shop was told.
  ads->events.RewardedVideoReceivedRewardEvent.Add(ads, &order, [&] {
    order.push_back(log_.Contains("[AdManager] VideoAdFinishedEvent True") ? "shop after policy" : "shop first");
  });
  for (int frame = 0; frame < 600 && !ads->CanShowRewardAd(); ++frame) Frames(1);
  ads->TryShowRewardAd();
  // Asked again while the first ad is still open: only one reward may come out of it.
  ads->TryShowRewardAd();
  Mock(ads)->AdClosed(AdParameters::current.rewardedVideoAdUnitId, true);
  EXPECT_EQ(order, std::vector<std::string>{"shop after policy"});
  size_t received = 0;
  // Counts lines equal to the whole text, because a plain search could not tell one entry from
  // two.
  for (const auto& line : log_.Lines()) received += line.text == "[AdManager] VideoAdReceived";
  EXPECT_EQ(received, 1u);
}

TEST_F(AdPolicyTest, TheResultsScreenCountsRacesAndShowsTheIngameInterstitialWhenTheRulesAllow) {
  std::string rules = RulesDocument(false, true);
  const std::string counters = R"("counters":[{"name":"races","triggers":["gameplay_exit"],"firstCounter":2,"counter":2,"resetOnShow":true,"comparison":">="}])";
  // Puts the counter in place of the empty list. If that exact text were not in the document, find
  // would give npos and replace would throw.
  rules.replace(rules.find(R"("counters":[])"), std::string(R"("counters":[])").size(), counters);
  AdManager* ads = StartPolicy(rules);
  ads->StartDelayedRequests();
  // Waits for a loaded ad first, so the refusal after the first race can only come from the
  // counter.
  for (int frame = 0; frame < 600 && !ads->IsInterstitialReady(); ++frame) Frames(1);
  ASSERT_TRUE(ads->IsInterstitialReady());

  // The counter needs 2. One race makes it 1 and the ad is refused; the second makes it 2, which
  // satisfies >=, and showing the ad sets it back to 0.
  ads->GameFinished();
  EXPECT_FALSE(ads->TryShowIngame());
  EXPECT_TRUE(log_.Contains("[AdManager] Try show Ingame False"));
  EXPECT_TRUE(log_.Contains("[AdManager] Cant Show Ads"));
  ads->GameFinished();
  // Asking must not use up the counter, since the attempt on the next line still has to succeed.
  EXPECT_TRUE(ads->CanShowIngame());
  EXPECT_TRUE(ads->TryShowIngame());
  EXPECT_TRUE(log_.Contains("[AdManager] try show game interstitial - True"));
  EXPECT_EQ(ads->GetCounterValue("races"), 0);
}

}  // namespace
}  // namespace ads_test
