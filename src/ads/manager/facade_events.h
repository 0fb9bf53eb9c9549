#pragma once
#include "platform/events/event.h"

// What the ads facade tells the game, each raised on the main thread after the facade's own
// handling of the backend's report (so a retry is already scheduled when a listener runs).
struct FacadeEvents {
  engine::Event<> BannerReceivedEvent;
  engine::Event<> BannerReceiveFailedEvent;
  engine::Event<> BannerClickedEvent;
  engine::Event<> BannerCollapsedEvent;
  engine::Event<> InterstitialReceivedEvent;
  engine::Event<> InterstitialReceiveFailedEvent;
  engine::Event<> InterstitialShownEvent;
  engine::Event<> InterstitialClickedEvent;
  engine::Event<> InterstitialDismissedEvent;
  engine::Event<> InterstitialShowFailedEvent;
  engine::Event<> RewardedVideoReceivedEvent;
  engine::Event<> RewardedVideoReceiveFailedEvent;
  engine::Event<> RewardedVideoShownEvent;
  engine::Event<> RewardedVideoFailedToPlayEvent;
  engine::Event<> RewardedVideoReceivedRewardEvent;
  engine::Event<> RewardedVideoReceiveRewardFailedEvent;
  engine::Event<> RewardedVideoDismissedEvent;
  engine::Event<> RewardedVideoLeavingAppEvent;
  engine::Event<> RewardedVideoClickedEvent;
};
