/*
 * Forwards the results screen's questions to the ad manager and passes interstitial dismissals
 * back through one static policy object, installed behind the IngameAds interface.
 */
#include "game/setup/policy_ingame_ads.h"

#include "ads/manager/ad_manager.h"
#include "platform/base/global_state.h"

namespace {

PolicyIngameAds policy;
const engine::GlobalState::SignUp reset([] { IngameAds::Install(nullptr); });

}  // namespace

bool PolicyIngameAds::CanShowIngame() {
  AdManager* ads = AdManager::Instance();
  return ads && ads->CanShowIngame();
}

void PolicyIngameAds::GameFinished() {
  if (AdManager* ads = AdManager::Instance()) ads->GameFinished();
}

bool PolicyIngameAds::TryShowIngame() {
  AdManager* ads = AdManager::Instance();
  return ads && ads->TryShowIngame();
}

void PolicyIngameAds::InterstitialDismissed() { interstitialDismissed.Raise(); }

void PolicyIngameAds::InstallFor(AdManager& ads) {
  // Removing first keeps a single subscription when this runs again for the same manager; two
  // would raise each dismissal twice.
  ads.events.InterstitialDismissedEvent.Remove(&policy, &PolicyIngameAds::InterstitialDismissed);
  ads.events.InterstitialDismissedEvent.Add(&policy, &PolicyIngameAds::InterstitialDismissed);
  IngameAds::Install(&policy);
}
