#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/adsdk/ad_presenter.h"
#include "platform/adsdk/ad_script.h"
#include "platform/adsdk/ad_sdk_settings.h"
#include "platform/adsdk/banner_view.h"
#include "platform/adsdk/interstitial_ad.h"
#include "platform/adsdk/rewarded_video_ad.h"

namespace engine {

class AdSdkCore;

// The mobile ads SDK's surface, served on the desktop by a stand-in: ads fill after a latency and
// report on the SDK's own thread, as on a device. Tests script the answers per ad unit id and
// read back every request. Shown ads go to the presenter (headless by default: the ad closes by
// itself).
//
// Shutting down (the destructor) drops pending callbacks and joins the SDK's thread; ad objects
// that outlive it stay safe to call and report nothing more.
class AdSdk {
 public:
  explicit AdSdk(AdSdkSettings settings = {});
  ~AdSdk();
  AdSdk(const AdSdk&) = delete;
  AdSdk& operator=(const AdSdk&) = delete;

  void Initialize(const std::string& appId);
  bool IsInitialized() const;

  std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId);
  std::shared_ptr<BannerView> CreateBanner(const std::string& adUnitId, AdSize size,
                                           AdPosition position);
  // The one shared rewarded-video object.
  std::shared_ptr<RewardedVideoAd> RewardedVideo();

  // Stand-in controls.
  void Script(const std::string& adUnitId, AdUnitScript script);
  std::vector<RecordedAdRequest> Requests() const;
  // Null goes back to the headless presenter.
  void SetPresenter(std::shared_ptr<AdPresenter> presenter);

  // The game's SDK, made at first use.
  static AdSdk& Shared();
  // Shuts the game's SDK down (at exit; tests, between cases). Never from an ad callback.
  static void ResetShared();
  // Shuts it down and makes the next one with these settings (tests).
  static void ResetShared(AdSdkSettings settings);

 private:
  std::shared_ptr<AdSdkCore> core_;
  std::shared_ptr<RewardedVideoAd> rewardedVideo_;
};

}  // namespace engine
