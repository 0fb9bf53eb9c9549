/*
 * Forwards loading, showing and callbacks to one AdPlacement created for the rewarded-video
 * format. The ad unit id arrives with each load instead of being stored, so one object can serve
 * different units in turn.
 */
#include "platform/adsdk/rewarded_video_ad.h"

#include "platform/adsdk/ad_placement.h"

namespace engine {

RewardedVideoAd::RewardedVideoAd(std::shared_ptr<AdSdkCore> core)
    : placement_(std::make_shared<AdPlacement>(std::move(core), AdFormat::RewardedVideo)) {}

RewardedVideoAd::~RewardedVideoAd() { placement_->Destroy(); }

void RewardedVideoAd::SetCallbacks(AdCallbacks callbacks) {
  placement_->SetCallbacks(std::move(callbacks));
}

void RewardedVideoAd::LoadAd(const AdRequest& request, const std::string& adUnitId) {
  placement_->Load(adUnitId, request);
}

bool RewardedVideoAd::IsLoaded() const { return placement_->IsLoaded(); }
void RewardedVideoAd::Show() { placement_->Show(); }

}  // namespace engine
