#pragma once
#include "platform/events/event.h"

// What the shop asks of the game's ad policy: whether a rewarded video can show, and showing
// it. Until a policy is installed there is never a video.
class RewardedAds {
 public:
  virtual ~RewardedAds() = default;
  virtual bool CanShowRewardAd() { return false; }
  virtual void TryShowRewardAd() {}

  // A video was watched to its end and earned its reward; raised once per watched video.
  engine::Event<> rewardReceived;

  static RewardedAds& Current();
  // nullptr puts the default back; the installer keeps ownership.
  static void Install(RewardedAds* policy);
};
