#pragma once
#include <memory>
#include <string>

#include "platform/adsdk/ad_request.h"
#include "platform/adsdk/ad_types.h"

namespace engine {

class AdPlacement;
class AdSdkCore;

// The SDK's one rewarded-video object (AdSdk::RewardedVideo), loaded with an ad unit id each
// time. A show reports onOpening, then onRewarded and onClosed as separate callbacks, in either
// order or only one of them. Callbacks arrive on the SDK's thread.
class RewardedVideoAd {
 public:
  explicit RewardedVideoAd(std::shared_ptr<AdSdkCore> core);
  ~RewardedVideoAd();
  RewardedVideoAd(const RewardedVideoAd&) = delete;
  RewardedVideoAd& operator=(const RewardedVideoAd&) = delete;

  void SetCallbacks(AdCallbacks callbacks);
  void LoadAd(const AdRequest& request, const std::string& adUnitId);
  bool IsLoaded() const;
  // Nothing (logged) when no ad is loaded.
  void Show();

 private:
  std::shared_ptr<AdPlacement> placement_;
};

}  // namespace engine
