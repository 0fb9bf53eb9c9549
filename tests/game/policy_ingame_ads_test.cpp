// The results screen asks the game's ad policy once the game has installed it, and hears its
// dismissals through its own seam.
#include <gtest/gtest.h>

#include "offline_game_fixture.h"
#include "ads/manager/ad_manager.h"
#include "frontend/menus/ingame_ads.h"
#include "game/setup/game_setup.h"

namespace {

class PolicyIngameAdsTest : public game_test::OfflineGameTest {};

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
