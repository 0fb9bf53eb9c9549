/*
 * Loads and shows one SDK interstitial and passes its callbacks to the main thread as queued
 * events. After Create the cycle is Load, the loaded event, TryShow, the closed event, and then
 * Load again for the next ad. The loading flag lives in the shared SdkSide block, while the loaded
 * state is asked from the SDK each time.
 */
#include "ads/admob/interstitial_ad_wrapper.h"

#include "ads/admob/ad_request_tags.h"
#include "ads/admob/raise_later.h"
#include "platform/base/log.h"

namespace {

constexpr AdRequestLines kRequestLines{
    "[AdMobInterstitialAdWrapper] Interstitial request with maxAdContentRating: ",
    "[AdMobInterstitialAdWrapper] Interstitial request with TagForChildDirectedTreatment: ",
    "[AdMobInterstitialAdWrapper] Interstitial request with tag_for_under_age_of_consent: true"};

}  // namespace

InterstitialAdWrapper::~InterstitialAdWrapper() {
  // Null when Create never bound the wrapper, as with an empty unit id.
  if (placement_) placement_->Destroy();
}

void InterstitialAdWrapper::Create(const std::string& id, std::shared_ptr<AdActionQueue> queue,
                                   engine::AdSdk& sdk) {
  if (initialized_) {
    engine::Log::Warning("Interstitial ad wrapper: " + id_ + " is already initialized!");
    return;
  }
  id_ = id;
  sdkSide_->queue = std::move(queue);
  placement_ = sdk.CreateInterstitial(id);

  // Needs a shared owner: without one weak_from_this() gives an empty pointer, and the queued
  // closures would raise nothing.
  std::weak_ptr<InterstitialAdWrapper> weak = weak_from_this();
  std::shared_ptr<SdkSide> side = sdkSide_;
  auto raise = [weak](auto event, auto... args) { return RaiseLater(weak, event, args...); };
  engine::AdCallbacks callbacks;
  callbacks.onLoaded = [side, raise, id] {
    side->isLoading.store(false, std::memory_order_release);
    side->queue->Enqueue(raise(&InterstitialAdWrapper::AdLoadSuccessEvent, id));
  };
  callbacks.onFailedToLoad = [side, raise, id](const std::optional<std::string>& message) {
    // Cleared before the closure is queued, so a handler of the failure event may call Load again
    // at once.
    side->isLoading.store(false, std::memory_order_release);
    side->queue->Enqueue(
        raise(&InterstitialAdWrapper::AdLoadFailEvent, id, message.value_or("nullmessage")));
  };
  callbacks.onOpening = [side, raise, id] {
    side->queue->Enqueue(raise(&InterstitialAdWrapper::AdWillPlayEvent, id));
  };
  callbacks.onClosed = [side, raise, id] {
    side->queue->Enqueue(raise(&InterstitialAdWrapper::AdClosedEvent, id));
  };
  placement_->SetCallbacks(std::move(callbacks));
  initialized_ = true;
}

bool InterstitialAdWrapper::IsLoading() const {
  return initialized_ && sdkSide_->isLoading.load(std::memory_order_acquire);
}

bool InterstitialAdWrapper::IsLoaded() const { return initialized_ && placement_->IsLoaded(); }

void InterstitialAdWrapper::Load() {
  if (!initialized_ || IsLoaded() || IsLoading()) return;
  // Goes up before the request, as the SDK may report back on another thread before LoadAd
  // returns.
  sdkSide_->isLoading.store(true, std::memory_order_release);
  placement_->LoadAd(BuildTaggedAdRequest(kRequestLines));
}

bool InterstitialAdWrapper::TryShow() {
  if (!IsLoaded()) return false;
  placement_->Show();
  return true;
}
