#pragma once
#include <string>

#include "ads/admob/admob_manager.h"
#include "ads/relay/ad_setter.h"
#include "platform/scene/ref.h"

// The ads facade's hold on the AdMob backend. Interstitial calls act on the entry placement
// until the switch to the in-game one, which is for the rest of the run.
class AdMobAdSetter final : public IAdSetter {
 public:
  // Makes the backend if there is none yet.
  AdMobAdSetter();

  AdMobManager* Manager() const { return adMobManager_.Get(); }

  void Init(const std::string& appId, const std::string& entryInterstitialAdUnitId,
            const std::string& ingameInterstitialAdUnitId, const std::string& rewardedVideoAdUnitId,
            const std::string& bannerAdUnitId) override;
  void LoadBanner() override;
  void HideBanner() override;
  void DestroyBanner() override;
  void FetchInterstitial() override;
  void ShowInterstitial() override;
  bool IsInterstitialLoaded() override;
  void SwitchMainInterstitialToIngame() override { isEntryMain_ = false; }
  bool IsIngameInterstitialMain() override { return !isEntryMain_; }
  void FetchRewardedVideo() override;
  void ShowRewardedVideo() override;
  bool IsRewardedVideoLoaded() override;
  std::string GetDebugString() override;

 private:
  engine::Ref<AdMobManager> adMobManager_;
  bool isEntryMain_ = true;
};
