/*
 * Maps each report of the listener to the facade's reaction through one table, so that a single
 * function serves them all. ListenForEvents walks the table and subscribes a lambda per row; when
 * the listener raises an event, the lambda passes its row to Handle, which logs, schedules a retry
 * or switches the placement, and then raises the matching facade event. To change a reaction, edit
 * its row; a new kind of reaction also needs a Then value and a case in Handle.
 */
#include "ads/manager/ad_manager_base.h"
#include "ads/parameters/ads_logger.h"

// How the facade handles one relayed report of the backend: its log line (with the ad unit id
// where it names one), its retry or placement switch, and then the event it raises.
struct AdManagerBase::Handler {
  enum class Unit { None, Banner, Rewarded };
  enum class Level { Info, Warning };
  enum class Then { Nothing, RetryInterstitialOnFail, RetryInterstitialAfterFailedLoad,
                    RetryInterstitialAfterClose, RetryVideoOnFail, RetryVideoAfterClose, RetryBanner };

  // Pointers to members name the event without an object: this one is applied to the listener on
  // subscribing, and raises to the facade's events in Handle.
  engine::Event<> AdsListener::*relay;
  const char* text;
  // Selects the ad unit id that Handle appends to text, which is why the texts of such rows end in
  // "adUnitId: ".
  Unit unit;
  Level level;
  Then then;
  engine::Event<> FacadeEvents::*raises;
};

// The table is static and const because the subscribed lambdas keep references to its rows: a
// local or growing vector would leave them dangling. A rewarded video is fetched again on its
// dismissal and not on its reward, so a viewing that reports both schedules one reload.
const std::vector<AdManagerBase::Handler>& AdManagerBase::Handlers() {
  using H = Handler;
  using L = AdsListener;
  using E = FacadeEvents;
  // In the order they are subscribed.
  static const std::vector<Handler> handlers = {
      {&L::onInterstitialReceivedEvent, "Interstitial Ad received", H::Unit::None, H::Level::Info, H::Then::Nothing, &E::InterstitialReceivedEvent},
      {&L::onInterstitialReceiveFailedEvent, "Interstitial Ad receive failed", H::Unit::None, H::Level::Warning, H::Then::RetryInterstitialAfterFailedLoad, &E::InterstitialReceiveFailedEvent},
      {&L::onInterstitialDismissedEvent, "Interstitial Ad closed", H::Unit::None, H::Level::Info, H::Then::RetryInterstitialAfterClose, &E::InterstitialDismissedEvent},
      {&L::onInterstitialShownEvent, "Interstitial shown", H::Unit::None, H::Level::Info, H::Then::Nothing, &E::InterstitialShownEvent},
      {&L::onInterstitialShowFailedEvent, "Interstitial show failed", H::Unit::None, H::Level::Info, H::Then::RetryInterstitialOnFail, &E::InterstitialShowFailedEvent},
      {&L::onInterstitialClickedEvent, "Interstitial clicked", H::Unit::None, H::Level::Info, H::Then::Nothing, &E::InterstitialClickedEvent},
      {&L::onRewardedVideoReceivedEvent, "Rewarded video received, adUnitId: ", H::Unit::Rewarded, H::Level::Info, H::Then::Nothing, &E::RewardedVideoReceivedEvent},
      {&L::onRewardedVideoReceiveFailedEvent, "Rewarded video receive failed, adUnitId: ", H::Unit::Rewarded, H::Level::Info, H::Then::RetryVideoOnFail, &E::RewardedVideoReceiveFailedEvent},
      {&L::onRewardedVideoShownEvent, "Rewarded video finished with success, adUnitId: ", H::Unit::Rewarded, H::Level::Info, H::Then::Nothing, &E::RewardedVideoShownEvent},
      {&L::onRewardedVideoShowFailedEvent, "Video Interstitial show failed, adUnitId: ", H::Unit::Rewarded, H::Level::Info, H::Then::RetryVideoOnFail, &E::RewardedVideoFailedToPlayEvent},
      {&L::onRewardedVideoReceivedRewardEvent, "Rewarded video received reward", H::Unit::None, H::Level::Info, H::Then::Nothing, &E::RewardedVideoReceivedRewardEvent},
      {&L::onRewardedVideoFailedReceiveRewardEvent, "Rewarded video receive reward failed", H::Unit::None, H::Level::Info, H::Then::Nothing, &E::RewardedVideoReceiveRewardFailedEvent},
      {&L::onRewardedVideoDismissedEvent, "Rewarded video closed, adUnitId: ", H::Unit::Rewarded, H::Level::Info, H::Then::RetryVideoAfterClose, &E::RewardedVideoDismissedEvent},
      {&L::onRewardedVideoLeavingApplicationEvent, "Rewarded video leaving app, adUnitId: ", H::Unit::Rewarded, H::Level::Info, H::Then::Nothing, &E::RewardedVideoLeavingAppEvent},
      {&L::onRewardedVideoClickedEvent, "Rewarded video clicked ", H::Unit::None, H::Level::Info, H::Then::Nothing, &E::RewardedVideoClickedEvent},
      {&L::onBannerReceivedEvent, "Banner received, adUnitId: ", H::Unit::Banner, H::Level::Info, H::Then::Nothing, &E::BannerReceivedEvent},
      {&L::onBannerHideEvent, "Banner collapsed", H::Unit::None, H::Level::Info, H::Then::Nothing, &E::BannerCollapsedEvent},
      {&L::onBannerReceiveFailedEvent, "Banner receive failed, adUnitId: ", H::Unit::Banner, H::Level::Info, H::Then::RetryBanner, &E::BannerReceiveFailedEvent},
      {&L::onBannerClickedEvent, "Banner clicked", H::Unit::None, H::Level::Info, H::Then::Nothing, &E::BannerClickedEvent},
  };
  return handlers;
}

// Needs listener_ to be set beforehand; with no listener it returns without subscribing, and no
// facade event would be raised from here.
void AdManagerBase::ListenForEvents() {
  AdsListener* listener = listener_.Get();
  if (!listener) return;
  for (const Handler& handler : Handlers()) {
    (listener->*handler.relay).Add(this, &handler, [this, &handler] { Handle(handler); });
  }
}

// The ids are read when the report arrives, not when it was subscribed, so the log shows the
// values in force at that moment.
void AdManagerBase::Handle(const Handler& handler) {
  std::string line = handler.text;
  if (handler.unit == Handler::Unit::Banner) line += bannerAdUnitId_;
  if (handler.unit == Handler::Unit::Rewarded) line += AdParameters::current.rewardedVideoAdUnitId;
  if (handler.level == Handler::Level::Warning) {
    AdsLogger::LogWarning(LogTag, line);
  } else {
    AdsLogger::Log(LogTag, line);
  }
  switch (handler.then) {
    case Handler::Then::Nothing: break;
    case Handler::Then::RetryInterstitialOnFail:
      RetryLater(Retry::Interstitial, secondsToRequestInterstitialOnFail);
      break;
    // The retry is only scheduled here, 10 seconds ahead by default, so the switch on the next
    // line is made before the new request is queued.
    case Handler::Then::RetryInterstitialAfterFailedLoad:
      RetryLater(Retry::Interstitial, secondsToRequestInterstitialOnFail);
      if (adSetterInitialized_) adSetter_->SwitchMainInterstitialToIngame();
      break;
    // A closed ad was a success, so the next one is requested after the short delay, 2 seconds by
    // default, where a failed load or show waits 10. A failed show does not switch the placement.
    case Handler::Then::RetryInterstitialAfterClose:
      if (adSetterInitialized_) adSetter_->SwitchMainInterstitialToIngame();
      RetryLater(Retry::Interstitial, secondsToRequestInterstitialOnSuccess);
      break;
    case Handler::Then::RetryVideoOnFail: RetryLater(Retry::Rewarded, secondsToRequestVideoAdOnFail); break;
    case Handler::Then::RetryVideoAfterClose: RetryLater(Retry::Rewarded, secondsToRequestVideoAdOnSuccess); break;
    case Handler::Then::RetryBanner: RetryLater(Retry::Banner, secondsToRequestBannerOnFail); break;
  }
  // Raised last, so that game code listening here finds the placement already switched.
  engine::Fire(events.*handler.raises);
}
