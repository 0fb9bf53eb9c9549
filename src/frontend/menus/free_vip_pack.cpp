/*
 * Waits on one RewardedAds at a time and turns its next reward into VIP for the player.
 */
#include "frontend/menus/free_vip_pack.h"

#include "data/player_data.h"
#include "frontend/menus/rewarded_ads.h"
#include "platform/base/global_state.h"
#include "platform/base/log.h"

engine::Event<int> FreeVipPack::paid;

struct FreeVipPackReset {
  static void Run() {
    if (FreeVipPack::awaiting) FreeVipPack::awaiting->rewardReceived.Remove(&FreeVipPack::RewardReceived);
    FreeVipPack::awaiting = nullptr;
    FreeVipPack::paid.Clear();
  }
};

namespace {
const engine::GlobalState::SignUp reset(&FreeVipPackReset::Run);
}  // namespace

void FreeVipPack::AwaitReward(RewardedAds& ads) {
  // Removing the old listener first keeps a repeated call from registering twice, and moves the
  // wait when ads is a different object.
  if (awaiting) awaiting->rewardReceived.Remove(&RewardReceived);
  ads.rewardReceived.Add(&RewardReceived);
  awaiting = &ads;
}

void FreeVipPack::RewardReceived() {
  if (!awaiting) return;
  // Stop listening first: a second report of the same video finds nobody to pay it.
  awaiting->rewardReceived.Remove(&RewardReceived);
  awaiting = nullptr;
  engine::Log::Info("[Shop] Free VIP pack paid: " + std::to_string(videoRewardAmount));
  // The VIP is added before the event fires, so listeners run with the payment already made.
  PlayerData::AddVip(videoRewardAmount);
  engine::Fire(paid, videoRewardAmount);
}
