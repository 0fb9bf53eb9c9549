#pragma once
#include <memory>
#include <string>

#include "platform/adsdk/ad_request.h"
#include "platform/adsdk/ad_types.h"

namespace engine {

class AdPlacement;
class AdSdkCore;

// A full-screen ad for one ad unit id. Load, wait for onLoaded, Show once; after the show it can
// be loaded again. Callbacks arrive on the SDK's thread.
class InterstitialAd {
 public:
  InterstitialAd(std::shared_ptr<AdSdkCore> core, std::string adUnitId);
  ~InterstitialAd();
  InterstitialAd(const InterstitialAd&) = delete;
  InterstitialAd& operator=(const InterstitialAd&) = delete;

  const std::string& AdUnitId() const { return adUnitId_; }
  void SetCallbacks(AdCallbacks callbacks);
  void LoadAd(const AdRequest& request);
  bool IsLoaded() const;
  // Nothing (logged) when no ad is loaded.
  void Show();
  // Drops pending callbacks; none runs after this returns.
  void Destroy();

 private:
  std::string adUnitId_;
  std::shared_ptr<AdPlacement> placement_;
};

}  // namespace engine
