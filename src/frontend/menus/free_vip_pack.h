#pragma once
#include "platform/events/event.h"

class RewardedAds;

// The free VIP pack's payment. Once a video is asked for, the next reward of the ad policy pays
// the pack into the profile, whether or not the shop is still there, and only once: the
// payment stops listening before it pays. A video closed without its reward leaves it waiting
// for the next one.
class FreeVipPack {
 public:
  static constexpr int videoRewardAmount = 3;

  // Listens (once, however often it is called) to the policy's next reward.
  static void AwaitReward(RewardedAds& ads);
  static bool IsAwaitingReward() { return awaiting != nullptr; }

  // Raised after the pack was paid, with the VIP paid; the shop shows its window.
  static engine::Event<int> paid;

 private:
  static void RewardReceived();
  static inline RewardedAds* awaiting = nullptr;
  friend struct FreeVipPackReset;
};
