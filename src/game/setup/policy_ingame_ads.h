#pragma once
#include "frontend/menus/ingame_ads.h"

// The results screen's ad questions, answered by the game's ad policy.
class PolicyIngameAds : public IngameAds {
 public:
  bool CanShowIngame() override;
  void GameFinished() override;
  bool TryShowIngame() override;

  // Installs the one policy for the results screen and relays the facade's dismissals to it.
  static void InstallFor(class AdManager& ads);

 private:
  void InterstitialDismissed();
};
