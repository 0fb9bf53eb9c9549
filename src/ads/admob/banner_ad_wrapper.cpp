/*
 * Binds one SDK banner view to a unit id and turns the SDK's callbacks into events on the main
 * thread. Create sets up view, queue and callbacks once; Load and SetVisibility do nothing before
 * that. The callbacks write only to the shared SdkSide block and its queue, which they keep alive
 * even after the wrapper is gone.
 */
#include "ads/admob/banner_ad_wrapper.h"

#include "ads/admob/ad_request_tags.h"
#include "ads/admob/raise_later.h"
#include "platform/base/log.h"

namespace {

constexpr AdRequestLines kRequestLines{
    "[AdMobBannerAdWrapper] Banner request with maxAdContentRating: ",
    "[AdMobBannerAdWrapper] Banenr request with TagForChildDirectedTreatment: ",
    "[AdMobBannerAdWrapper] Banner request with tag_for_under_age_of_consent: true"};

constexpr auto kRelease = std::memory_order_release;
constexpr auto kAcquire = std::memory_order_acquire;

}  // namespace

BannerAdWrapper::~BannerAdWrapper() {
  if (placement_) placement_->Destroy();
}

void BannerAdWrapper::Create(const std::string& id, engine::AdSize size,
                             engine::AdPosition position, std::shared_ptr<AdActionQueue> queue,
                             engine::AdSdk& sdk) {
  if (initialized_) {
    engine::Log::Warning("Banner ad wrapper: " + id_ + " is already initialized!");
    return;
  }
  id_ = id;
  sdkSide_->queue = std::move(queue);
  placement_ = sdk.CreateBanner(id, size, position);

  // The callbacks hold the wrapper weakly: the wrapper owns placement_, and a strong hold in its
  // callbacks would keep both alive in a cycle.
  std::weak_ptr<BannerAdWrapper> weak = weak_from_this();
  std::shared_ptr<SdkSide> side = sdkSide_;
  auto raise = [weak](auto event, auto... args) { return RaiseLater(weak, event, args...); };
  engine::AdCallbacks callbacks;
  callbacks.onLoaded = [side, raise, id] {
    // Both flags change before the closure is queued, so a LoadSuccessEvent handler already sees
    // IsLoaded() true.
    side->isLoading.store(false, kRelease);
    side->isLoaded.store(true, kRelease);
    side->queue->Enqueue(raise(&BannerAdWrapper::LoadSuccessEvent, id));
  };
  callbacks.onFailedToLoad = [side, raise, id](const std::optional<std::string>& message) {
    side->isLoading.store(false, kRelease);
    side->queue->Enqueue(
        raise(&BannerAdWrapper::LoadFailEvent, id, message.value_or("nullmessage")));
  };
  callbacks.onClosed = [side, raise, id] {
    side->queue->Enqueue(raise(&BannerAdWrapper::ClosedEvent, id));
  };
  placement_->SetCallbacks(std::move(callbacks));
  initialized_ = true;
}

bool BannerAdWrapper::IsLoading() const {
  return initialized_ && sdkSide_->isLoading.load(kAcquire);
}

bool BannerAdWrapper::IsLoaded() const {
  return initialized_ && sdkSide_->isLoaded.load(kAcquire);
}

void BannerAdWrapper::Load() {
  if (!initialized_ || IsLoaded() || IsLoading()) return;
  // Set before LoadAd, so that a callback that comes at once can clear it; set afterwards, it
  // could stay true and block later loads.
  sdkSide_->isLoading.store(true, kRelease);
  placement_->LoadAd(BuildTaggedAdRequest(kRequestLines));
}

void BannerAdWrapper::SetVisibility(bool visible) {
  if (!initialized_) return;
  if (visible) {
    placement_->Show();
  } else {
    placement_->Hide();
  }
  visible_ = visible;
}
