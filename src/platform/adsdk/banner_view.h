#pragma once
#include <atomic>
#include <memory>
#include <string>

#include "platform/adsdk/ad_request.h"
#include "platform/adsdk/ad_types.h"

namespace engine {

class AdPlacement;
class AdSdkCore;

// A banner of a custom size at a screen position, for one ad unit id. It is visible from its
// creation until hidden. Callbacks (loaded, failed to load, closed) arrive on the SDK's thread.
class BannerView {
 public:
  BannerView(std::shared_ptr<AdSdkCore> core, std::string adUnitId, AdSize size,
             AdPosition position);
  ~BannerView();
  BannerView(const BannerView&) = delete;
  BannerView& operator=(const BannerView&) = delete;

  const std::string& AdUnitId() const { return adUnitId_; }
  AdSize Size() const { return size_; }
  AdPosition Position() const { return position_; }

  void SetCallbacks(AdCallbacks callbacks);
  void LoadAd(const AdRequest& request);
  bool IsLoaded() const;
  void Show() { visible_ = true; }
  void Hide() { visible_ = false; }
  bool IsVisible() const { return visible_; }
  void Destroy();

 private:
  std::string adUnitId_;
  AdSize size_;
  AdPosition position_;
  std::atomic<bool> visible_{true};
  std::shared_ptr<AdPlacement> placement_;
};

}  // namespace engine
