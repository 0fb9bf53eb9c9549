#pragma once
#include "platform/events/event.h"

// What a backend tells the relay, one event per relayed happening; a backend owns one set and
// raises them on the main thread.
struct AdBackendEvents {
  engine::Event<> onInterstitialReceivedEvent;
  engine::Event<> onInterstitialReceiveFailedEvent;
  engine::Event<> onInterstitialDismissedEvent;
  engine::Event<> onInterstitialShowFailedEvent;
  engine::Event<> onRewardedVideoReceivedEvent;
  engine::Event<> onRewardedVideoReceiveFailedEvent;
  engine::Event<> onRewardedVideoShowFailedEvent;
  engine::Event<> onRewardedVideoReceivedRewardEvent;
  engine::Event<> onRewardedVideoFailedReceiveRewardEvent;
  engine::Event<> onRewardedVideoDismissedEvent;
  engine::Event<> onBannerReceivedEvent;
  engine::Event<> onBannerReceiveFailedEvent;
};
