#pragma once
#include "frontend/menus/rewarded_ads.h"

// The shop's rewarded-video questions, answered by the game's ad policy.
class PolicyRewardedAds : public RewardedAds {
 public:
  bool CanShowRewardAd() override;
  void TryShowRewardAd() override;

  // Installs the one policy for the shop and relays the facade's rewards to it.
  static void InstallFor(class AdManager& ads);

 private:
  void RewardReceived();
};
