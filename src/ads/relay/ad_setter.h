#pragma once
#include <string>

// The contract of an ad backend, as the ads facade uses it. A backend reports loads, failures,
// closings and rewards only through the event relay, on the main thread.
class IAdSetter {
 public:
  virtual ~IAdSetter() = default;
  virtual void Init(const std::string& appId, const std::string& entryInterstitialAdUnitId,
                    const std::string& ingameInterstitialAdUnitId,
                    const std::string& rewardedVideoAdUnitId, const std::string& bannerAdUnitId) = 0;
  virtual void LoadBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;
  virtual void FetchInterstitial() = 0;
  virtual void ShowInterstitial() = 0;
  virtual bool IsInterstitialLoaded() = 0;
  // From now on the in-game placement is the main one; there is no way back.
  virtual void SwitchMainInterstitialToIngame() = 0;
  virtual bool IsIngameInterstitialMain() = 0;
  virtual void FetchRewardedVideo() = 0;
  virtual void ShowRewardedVideo() = 0;
  virtual bool IsRewardedVideoLoaded() = 0;
  virtual std::string GetDebugString() = 0;
};
