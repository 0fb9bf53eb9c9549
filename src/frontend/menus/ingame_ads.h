#pragma once
#include "platform/events/event.h"

// What the results screen asks of the game's ad policy: whether the in-game interstitial may
// show, counting the finished race, and showing it. Until a policy is installed the answer is
// always "no interstitial".
class IngameAds {
 public:
  virtual ~IngameAds() = default;
  virtual bool CanShowIngame() { return false; }
  virtual void GameFinished() {}
  // False when the interstitial did not open.
  virtual bool TryShowIngame() { return false; }

  // The interstitial was closed by the player.
  engine::Event<> interstitialDismissed;

  static IngameAds& Current();
  // nullptr puts the default back; the installer keeps ownership.
  static void Install(IngameAds* policy);
};
