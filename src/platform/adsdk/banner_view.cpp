/*
 * Wraps a placement fixed to the banner format and one ad unit id, and keeps visibility as a
 * separate flag that loading does not touch.
 */
#include "platform/adsdk/banner_view.h"

#include "platform/adsdk/ad_placement.h"

namespace engine {

BannerView::BannerView(std::shared_ptr<AdSdkCore> core, std::string adUnitId, AdSize size,
                       AdPosition position)
    : adUnitId_(std::move(adUnitId)),
      size_(size),
      position_(position),
      placement_(std::make_shared<AdPlacement>(std::move(core), AdFormat::Banner)) {}

// Queued tasks hold the placement by shared pointer, so dropping ours alone would not stop its
// callbacks.
BannerView::~BannerView() { placement_->Destroy(); }

void BannerView::SetCallbacks(AdCallbacks callbacks) {
  placement_->SetCallbacks(std::move(callbacks));
}

void BannerView::LoadAd(const AdRequest& request) { placement_->Load(adUnitId_, request); }
bool BannerView::IsLoaded() const { return placement_->IsLoaded(); }

void BannerView::Destroy() {
  visible_ = false;
  placement_->Destroy();
}

}  // namespace engine
