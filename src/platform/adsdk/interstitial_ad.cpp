/*
 * Forwards loading, showing and callbacks to one AdPlacement created for the interstitial format,
 * supplying the ad unit id fixed at construction on each load. The destructor also calls the
 * placement's Destroy, so after an explicit Destroy that call happens twice.
 */
#include "platform/adsdk/interstitial_ad.h"

#include "platform/adsdk/ad_placement.h"

namespace engine {

InterstitialAd::InterstitialAd(std::shared_ptr<AdSdkCore> core, std::string adUnitId)
    : adUnitId_(std::move(adUnitId)),
      placement_(std::make_shared<AdPlacement>(std::move(core), AdFormat::Interstitial)) {}

InterstitialAd::~InterstitialAd() { placement_->Destroy(); }

void InterstitialAd::SetCallbacks(AdCallbacks callbacks) {
  placement_->SetCallbacks(std::move(callbacks));
}

void InterstitialAd::LoadAd(const AdRequest& request) { placement_->Load(adUnitId_, request); }
bool InterstitialAd::IsLoaded() const { return placement_->IsLoaded(); }
void InterstitialAd::Show() { placement_->Show(); }
void InterstitialAd::Destroy() { placement_->Destroy(); }

}  // namespace engine
