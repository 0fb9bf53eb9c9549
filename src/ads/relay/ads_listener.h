#pragma once
#include "ads/relay/ad_backend_events.h"
#include "ads/relay/mediation_source.h"
#include "platform/events/event.h"
#include "platform/scene/behaviour.h"

// The event relay between the ad backend and the ads facade: it listens to the chosen backend and
// raises each happening as its own event, so the facade never depends on a backend's names.
// Relayed handlers log to the engine log and raise the event of the same name.
class AdsListener : public engine::Behaviour {
 public:
  static constexpr const char* TAG = "[AdsListener] ";
  static constexpr const char* kHeyzapListenerClass = "Vexlo.Ads.Internal.HeyzapAdsListener";

  engine::Event<> onInterstitialReceivedEvent;
  engine::Event<> onInterstitialReceiveFailedEvent;
  engine::Event<> onInterstitialDismissedEvent;
  engine::Event<> onInterstitialShownEvent;
  engine::Event<> onInterstitialShowFailedEvent;
  engine::Event<> onInterstitialClickedEvent;
  engine::Event<> onRewardedVideoReceivedEvent;
  engine::Event<> onRewardedVideoReceiveFailedEvent;
  engine::Event<> onRewardedVideoShownEvent;
  engine::Event<> onRewardedVideoShowFailedEvent;
  engine::Event<> onRewardedVideoReceivedRewardEvent;
  engine::Event<> onRewardedVideoFailedReceiveRewardEvent;
  engine::Event<> onRewardedVideoDismissedEvent;
  engine::Event<> onRewardedVideoLeavingApplicationEvent;
  engine::Event<> onRewardedVideoClickedEvent;
  engine::Event<> onBannerReceivedEvent;
  engine::Event<> onBannerHideEvent;
  engine::Event<> onBannerReceiveFailedEvent;
  engine::Event<> onBannerClickedEvent;

  // Connects the twelve handlers: to the module's events by name for `heyzap`, to the AdMob
  // backend's events for `adMob`. Nothing is ever disconnected.
  void Init(MediationSource source, AdBackendEvents& adMobEvents);

  void OnInterstitialReceived();
  void OnInterstitialReceiveFailed();
  void OnInterstitialDismissed();
  void OnInterstitialShowFailed();
  void OnRewardedVideoReceived();
  void OnRewardedVideoReceiveFailed();
  void OnRewardedVideoShowFailed();
  void OnRewardedVideoReceivedReward();
  void OnRewardedVideoFailedReceiveReward();
  void OnRewardedVideoDismissed();
  void OnBannerReceived();
  void OnBannerReceiveFailed();

 private:
  void Relay(const char* handlerName, const engine::Event<>& event);
};
