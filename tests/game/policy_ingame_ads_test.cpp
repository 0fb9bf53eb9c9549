// The results screen asks the game's ad policy once the game has installed it, and hears its
// dismissals through its own seam.
#include <gtest/gtest.h>

#include <memory>

#include "ads/manager/ad_manager.h"
#include "frontend/menus/ingame_ads.h"
#include "game/setup/game_setup.h"
#include "platform/base/runtime_platform.h"
#include "platform/net/reachability.h"
#include "platform/store/key_value_store.h"
#include "platform/store/memory_key_value_store.h"
#include "support/engine_fixture.h"

namespace {

using engine::NetworkReachability;
using engine::Reachability;

class PolicyIngameAdsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Store::Install(std::make_unique<engine::MemoryKeyValueStore>());
    engine::Platform::Set(engine::RuntimePlatform::Editor);
    Reachability::SetOverride(NetworkReachability::NotReachable);
    RegisterGameTypes();
  }
  void TearDown() override {
    Reachability::SetOverride(std::nullopt);
    EngineTest::TearDown();
  }

};

int dismissals = 0;
void Dismissed() { ++dismissals; }

TEST_F(PolicyIngameAdsTest, BeforeTheStartUpTheResultsScreenHearsNoInterstitial) {
  EXPECT_FALSE(IngameAds::Current().CanShowIngame());
  EXPECT_FALSE(IngameAds::Current().TryShowIngame());
}

TEST_F(PolicyIngameAdsTest, TheStartUpInstallsThePolicyAndRelaysEachDismissalOnce) {
  InstallAdPolicies();
  InstallAdPolicies();  // installed twice, it still relays once
  RunStartupWithoutBoot();
  IngameAds& seam = IngameAds::Current();
  dismissals = 0;
  seam.interstitialDismissed.Add(&Dismissed);
  // Offline, the policy refuses like the facade does.
  EXPECT_EQ(seam.CanShowIngame(), AdManager::Instance()->CanShowIngame());
  EXPECT_FALSE(seam.TryShowIngame());
  AdManager::Instance()->events.InterstitialDismissedEvent.Raise();
  EXPECT_EQ(dismissals, 1);
  seam.interstitialDismissed.Remove(&Dismissed);
}

}  // namespace
