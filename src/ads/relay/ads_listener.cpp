/*
 * Connects one set of handlers to the chosen ad source and raises each happening again as the
 * relay's own event. A single table drives both routes: its rows carry an event name for lookup in
 * a module and a member pointer for the AdMob event set. After Init has walked the table, a
 * backend event runs its handler, which passes its own name and the matching event to Relay.
 */
#include "ads/relay/ads_listener.h"

#include <string>

#include "ads/relay/module_manager.h"
#include "platform/base/log.h"

namespace {

// One row of the table. The member pointer names a field and not an object, so the table can be
// constexpr and serve whichever AdBackendEvents is passed to Init. The name has to equal the key
// under which a module lists the event, since it is compared as text.
struct Connection {
  const char* eventName;
  void (AdsListener::*handler)();
  engine::Event<> AdBackendEvents::*backendEvent;
};

// The handlers in the order they are connected, each with the event it relays.
constexpr Connection kConnections[] = {
    {"onInterstitialReceivedEvent", &AdsListener::OnInterstitialReceived,
     &AdBackendEvents::onInterstitialReceivedEvent},
    {"onInterstitialReceiveFailedEvent", &AdsListener::OnInterstitialReceiveFailed,
     &AdBackendEvents::onInterstitialReceiveFailedEvent},
    {"onInterstitialDismissedEvent", &AdsListener::OnInterstitialDismissed,
     &AdBackendEvents::onInterstitialDismissedEvent},
    {"onInterstitialShowFailedEvent", &AdsListener::OnInterstitialShowFailed,
     &AdBackendEvents::onInterstitialShowFailedEvent},
    {"onRewardedVideoReceivedEvent", &AdsListener::OnRewardedVideoReceived,
     &AdBackendEvents::onRewardedVideoReceivedEvent},
    {"onRewardedVideoReceiveFailedEvent", &AdsListener::OnRewardedVideoReceiveFailed,
     &AdBackendEvents::onRewardedVideoReceiveFailedEvent},
    {"onRewardedVideoShowFailedEvent", &AdsListener::OnRewardedVideoShowFailed,
     &AdBackendEvents::onRewardedVideoShowFailedEvent},
    {"onRewardedVideoReceivedRewardEvent", &AdsListener::OnRewardedVideoReceivedReward,
     &AdBackendEvents::onRewardedVideoReceivedRewardEvent},
    {"onRewardedVideoFailedReceiveRewardEvent", &AdsListener::OnRewardedVideoFailedReceiveReward,
     &AdBackendEvents::onRewardedVideoFailedReceiveRewardEvent},
    {"onRewardedVideoDismissedEvent", &AdsListener::OnRewardedVideoDismissed,
     &AdBackendEvents::onRewardedVideoDismissedEvent},
    {"onBannerReceivedEvent", &AdsListener::OnBannerReceived, &AdBackendEvents::onBannerReceivedEvent},
    {"onBannerReceiveFailedEvent", &AdsListener::OnBannerReceiveFailed,
     &AdBackendEvents::onBannerReceiveFailedEvent},
};

}  // namespace

// With heyzap the `adMobEvents` argument is not used; any other source takes the AdMob route. For
// the first row, that means OnInterstitialReceived is added to
// adMobEvents.onInterstitialReceivedEvent.
void AdsListener::Init(MediationSource source, AdBackendEvents& adMobEvents) {
  engine::Log::Info(std::string(TAG) + "AdManagerExample.MediationSrc: " + MediationSourceName(source));
  for (const Connection& connection : kConnections) {
    if (source == MediationSource::heyzap) {
      // The lookup happens now, so the module class must already be registered. A name that is not
      // found is logged by the module manager and the loop goes on, so the remaining rows still
      // connect.
      ModuleManager::HookUpDelegate(kHeyzapListenerClass, connection.eventName, connection.handler, this);
    } else {
      (adMobEvents.*connection.backendEvent).Add(this, connection.handler);
    }
  }
}

// Logs before firing, so this line precedes anything the subscribers log. It writes to the engine
// log directly, so the ad logging switch does not silence it.
void AdsListener::Relay(const char* handlerName, const engine::Event<>& event) {
  engine::Log::Info(std::string(TAG) + handlerName);
  engine::Fire(event);
}

// Each handler must pass the event of its own name. All of these events have the same type, so a
// mixed-up pair would still compile.
void AdsListener::OnInterstitialReceived() { Relay("OnInterstitialReceived", onInterstitialReceivedEvent); }
void AdsListener::OnInterstitialReceiveFailed() {
  Relay("OnInterstitialReceiveFailed", onInterstitialReceiveFailedEvent);
}
void AdsListener::OnInterstitialDismissed() { Relay("OnInterstitialDismissed", onInterstitialDismissedEvent); }
void AdsListener::OnInterstitialShowFailed() {
  Relay("OnInterstitialShowFailed", onInterstitialShowFailedEvent);
}
void AdsListener::OnRewardedVideoReceived() { Relay("OnRewardedVideoReceived", onRewardedVideoReceivedEvent); }
void AdsListener::OnRewardedVideoReceiveFailed() {
  Relay("OnRewardedVideoReceiveFailed", onRewardedVideoReceiveFailedEvent);
}
void AdsListener::OnRewardedVideoShowFailed() {
  Relay("OnRewardedVideoShowFailed", onRewardedVideoShowFailedEvent);
}
// Reward and closing are relayed separately and no state is kept between them, so subscribers see
// them in the order the backend raises them.
void AdsListener::OnRewardedVideoReceivedReward() {
  Relay("OnRewardedVideoReceivedReward", onRewardedVideoReceivedRewardEvent);
}
void AdsListener::OnRewardedVideoFailedReceiveReward() {
  Relay("OnRewardedVideoFailedReceiveReward", onRewardedVideoFailedReceiveRewardEvent);
}
void AdsListener::OnRewardedVideoDismissed() {
  Relay("OnRewardedVideoDismissed", onRewardedVideoDismissedEvent);
}
void AdsListener::OnBannerReceived() { Relay("OnBannerReceived", onBannerReceivedEvent); }
void AdsListener::OnBannerReceiveFailed() { Relay("OnBannerReceiveFailed", onBannerReceiveFailedEvent); }
