/*
 * Hands out the ad policy in use: the installed one, or the default without videos after a reset
 * or nullptr.
 */
#include "frontend/menus/rewarded_ads.h"

#include "platform/base/global_state.h"

namespace {
RewardedAds defaultPolicy;
RewardedAds* installed = nullptr;
const engine::GlobalState::SignUp rewardedAdsReset([] { installed = nullptr; });
}  // namespace

RewardedAds& RewardedAds::Current() { return installed ? *installed : defaultPolicy; }

void RewardedAds::Install(RewardedAds* policy) { installed = policy; }
