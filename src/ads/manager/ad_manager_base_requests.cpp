/*
 * Holds the facade's show gates, its request queue and its banner calls. A show passes the gates,
 * goes to the backend and then updates the rule handler's counters. Fetches go through
 * adRequestQueue_, which one routine works off from the front, waiting for a load or a timeout
 * before it takes the next. Retries scheduled after backend reports enter the same queue, while
 * banners bypass it and go straight to the backend.
 */
#include <algorithm>

#include "ads/manager/ad_manager_base.h"
#include "ads/parameters/ads_logger.h"
#include "ads/targeting/ad_helper.h"
#include "platform/schedule/call_scheduler.h"
#include "platform/time/game_time.h"

namespace {

void Log(const std::string& message) { AdsLogger::Log(AdManagerBase::LogTag, message); }

// Shortens the six decimals of std::to_string: "1.250000" becomes "1.25" and "0.000000" becomes
// "0".
std::string FloatText(float value) {
  std::string text = std::to_string(value);
  text.erase(text.find_last_not_of('0') + 1);
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

}  // namespace

const char* RequestTypeName(AdManagerBase::RequestType type) {
  switch (type) {
    case AdManagerBase::RequestType::Interstitial: return "Interstitial";
    case AdManagerBase::RequestType::Rewarded: return "Rewarded";
  }
  // Reached only for a value outside the enumerators.
  return "Unknown";
}

bool AdManagerBase::IsConnected() { return AdHelper::IsConnected(); }

// The order matters: adSetterInitialized_ must be tested before adSetter_ is used.
bool AdManagerBase::IsInterstitialReady() const {
  return IsConfigReadyOrTimedOut() && adSetterInitialized_ && IsConnected() && adSetter_->IsInterstitialLoaded();
}

bool AdManagerBase::CanShowEntryInterstitial() const {
  return AdsEnabled() && configHandler_ && configHandler_->IsEntryInterstitialEnabled() && IsConnected() &&
         IsInterstitialReady();
}

// True means that the gates passed and the show was requested; what became of the ad is reported
// through the events.
bool AdManagerBase::TryShowEntryInterstitial() {
  if (!CanShowEntryInterstitial()) return false;
  configHandler_->ResetCountersOnEntryShow();
  ShowInterstitial();
  return true;
}

bool AdManagerBase::CanShowInGameInterstitial(const std::string& trigger) const {
  return AdsEnabled() && adSetterInitialized_ && configHandler_->CanShowIngameInterstitial(trigger) &&
         IsConnected() && IsInterstitialReady();
}

bool AdManagerBase::ShowInGameInterstitial(const std::string& trigger) {
  if (!CanShowInGameInterstitial(trigger)) return false;
  ShowInterstitial();
  configHandler_->ResetCountersOnIngameShow();
  configHandler_->firstGameInterstitialShown = true;
  return true;
}

// Skips the trigger rules but keeps the other gates. It still resets the in-game counters and
// marks the first interstitial as shown, just as the show by trigger does.
bool AdManagerBase::ShowInGameInterstitialNoConfig() {
  if (!(AdsEnabled() && adSetterInitialized_ && IsConnected() && IsInterstitialReady())) return false;
  ShowInterstitial();
  configHandler_->ResetCountersOnIngameShow();
  configHandler_->firstGameInterstitialShown = true;
  return true;
}

// Uses adSetter_ unchecked, so callers must first pass a gate that tests adSetterInitialized_, as
// IsInterstitialReady does.
bool AdManagerBase::ShowInterstitial() {
  if (!IsConnected()) {
    Log("Show interstitial failed. No connection.");
    return false;
  }
  Log("Showing interstitial");
  adSetter_->ShowInterstitial();
  return true;
}

bool AdManagerBase::IsRewardedVideoReady() const {
  return IsConfigReadyOrTimedOut() && adSetterInitialized_ && IsConnected() && adSetter_->IsRewardedVideoLoaded();
}

// Does not ask whether a video is loaded; callers check IsRewardedVideoReady first.
void AdManagerBase::ShowRewardedVideo() {
  if (!IsConnected()) {
    Log("Show rewarded video failed. No connection.");
    return;
  }
  // Without a backend there is nothing to show (a start without parameters).
  if (!adSetterInitialized_) return;
  Log("Showing rewarded video, adUnitId: " + AdParameters::current.rewardedVideoAdUnitId);
  adSetter_->ShowRewardedVideo();
  configHandler_->DecrementCountersOnVideoShow();
}

void AdManagerBase::IncrementCountersForTrigger(const std::string& triggerName, int amount) {
  if (configHandler_) configHandler_->IncrementCountersForTrigger(triggerName, amount);
}

int AdManagerBase::GetCounterValue(const std::string& name) const {
  return configHandler_ ? configHandler_->GetCounterValue(name) : 0;
}

// Each type is in the queue at most once, and an entry stays there while it is being fetched. With
// an interstitial in flight, a second interstitial request is dropped with a warning, while a
// rewarded one is appended and picked up by the running routine.
void AdManagerBase::EnqueueAdRequest(RequestType reqType) {
  if (std::find(adRequestQueue_.begin(), adRequestQueue_.end(), reqType) != adRequestQueue_.end()) {
    AdsLogger::LogWarning(LogTag, std::string("Ad request queue already contains: ") + RequestTypeName(reqType));
    return;
  }
  Log(std::string("Ad request added to queue: ") + RequestTypeName(reqType));
  adRequestQueue_.push_back(reqType);
  if (!requestingAds_) StartRoutine("AdRequestQueueRoutine", AdRequestQueueRoutine());
}

engine::Routine AdManagerBase::AdRequestQueueRoutine() {
  requestingAds_ = true;
  co_await engine::NextFrame();
  while (!adRequestQueue_.empty()) {
    const RequestType type = adRequestQueue_.front();
    float timeout = secondsForRequestTimeout;
    const bool rewarded = type == RequestType::Rewarded;
    Log(std::string("Requesting ad: ") + RequestTypeName(type));
    if (rewarded) {
      adSetter_->FetchRewardedVideo();
    } else {
      adSetter_->FetchInterstitial();
    }
    auto loaded = [&] { return rewarded ? adSetter_->IsRewardedVideoLoaded() : adSetter_->IsInterstitialLoaded(); };
    // Unscaled: a paused game still gets its ads.
    while (timeout > 0.0f && !loaded()) {
      // With the default 3 seconds, a load that takes 1 second leaves about 2 in the log below,
      // and zero or less there means the time ran out. A timeout does not cancel the fetch; the
      // queue just moves on.
      timeout -= engine::Time::UnscaledDeltaTime();
      co_await engine::NextFrame();
    }
    Log(std::string("Finished ad request: ") + RequestTypeName(type) + ", timeout left: " + FloatText(timeout));
    // Erased only now, so that repeats were refused during the fetch. Others only append, so the
    // front is still this request.
    adRequestQueue_.erase(adRequestQueue_.begin());
    // requestingAds_ stays set during this pause, so a request made now joins the loop instead of
    // starting a second routine.
    co_await engine::WaitRealSeconds(secondsBetweenQueuedRequests);
  }
  requestingAds_ = false;
}

void AdManagerBase::CreateStandardBanner() {
  Log("Createting standard banner at bottom center with ad unit id: " + bannerAdUnitId_);
  StartRoutine("CreateStandardBannerRoutine", CreateStandardBannerRoutine());
}

// Checks again each frame, for as long as no backend is initialised. Waiting for the config as
// well lets RequestBanner judge AdsEnabled after the rules have arrived or timed out.
engine::Routine AdManagerBase::CreateStandardBannerRoutine() {
  while (!(IsConfigReadyOrTimedOut() && adSetterInitialized_)) co_await engine::NextFrame();
  RequestBanner();
}

void AdManagerBase::RequestBanner() {
  if (!AdsEnabled()) {
    AdsLogger::LogWarning(LogTag, "Ads disabled, ignoring banner load");
    return;
  }
  if (!adSetterInitialized_) return;
  Log("Loading banner");
  adSetter_->LoadBanner();
}

void AdManagerBase::DestroyBanner() {
  Log("Destroying banner");
  if (adSetterInitialized_) adSetter_->DestroyBanner();
}

// Interstitial and rewarded retries need no pending check, since the queue drops repeats; banners
// have no queue to do that.
void AdManagerBase::RetryLater(Retry retry, float seconds) {
  switch (retry) {
    case Retry::Interstitial:
      engine::CallScheduler::Main().Schedule(this, LifeToken(), kRetryInterstitial,
                                             [this] { EnqueueInterstitialRequest(); }, seconds);
      break;
    case Retry::Rewarded:
      engine::CallScheduler::Main().Schedule(this, LifeToken(), kRetryRewarded,
                                             [this] { EnqueueRewardedRequest(); }, seconds);
      break;
    case Retry::Banner:
      // A banner retry already pending is enough.
      if (engine::CallScheduler::Main().IsPending(this, kRetryBanner)) break;
      engine::CallScheduler::Main().Schedule(this, LifeToken(), kRetryBanner, [this] { RequestBanner(); },
                                             seconds);
      break;
  }
}
