/*
 * Carries reward requests from the shop to the ad manager and rewards back to the shop's
 * listeners, through one static policy object.
 */
#include "game/setup/policy_rewarded_ads.h"

#include "ads/manager/ad_manager.h"
#include "platform/base/global_state.h"

namespace {

PolicyRewardedAds policy;
const engine::GlobalState::SignUp reset([] {
  RewardedAds::Install(nullptr);
  // The policy is static and outlives a reset, so its listeners would otherwise stay subscribed
  // into the next run.
  policy.rewardReceived.Clear();
});

}  // namespace

bool PolicyRewardedAds::CanShowRewardAd() {
  AdManager* ads = AdManager::Instance();
  return ads && ads->CanShowRewardAd();
}

void PolicyRewardedAds::TryShowRewardAd() {
  if (AdManager* ads = AdManager::Instance()) ads->TryShowRewardAd();
}

void PolicyRewardedAds::RewardReceived() { rewardReceived.Raise(); }

void PolicyRewardedAds::InstallFor(AdManager& ads) {
  // Remove comes before Add, so installing twice on one manager still relays each reward once.
  ads.events.RewardedVideoReceivedRewardEvent.Remove(&policy, &PolicyRewardedAds::RewardReceived);
  ads.events.RewardedVideoReceivedRewardEvent.Add(&policy, &PolicyRewardedAds::RewardReceived);
  RewardedAds::Install(&policy);
}
