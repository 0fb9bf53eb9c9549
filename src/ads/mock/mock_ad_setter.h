#pragma once
#include <memory>
#include <string>

#include "ads/mock/mock_ad_loader.h"
#include "ads/relay/ad_setter.h"
#include "ads/relay/ads_listener.h"
#include "platform/scene/ref.h"

namespace engine {
class GameObject;
}

// A backend for the desktop editor: loads are simulated by the mock loader, shows put a mock ad
// on the screen, and everything is reported straight to the event relay on the main thread.
class MockAdSetter final : public IAdSetter, public std::enable_shared_from_this<MockAdSetter> {
 public:
  static constexpr const char* Tag = "[MockAdSetter] ";

  // Takes the relay of `parent` (the facade's object) and puts the loader under it.
  void SetParent(engine::GameObject* parent);
  MockAdLoader* Loader() const { return adLoader_.Get(); }

  void Init(const std::string& appId, const std::string& entryInterstitialAdUnitId,
            const std::string& ingameInterstitialAdUnitId, const std::string& rewardedVideoAdUnitId,
            const std::string& bannerAdUnitId) override;
  void LoadBanner() override;
  void HideBanner() override;
  void DestroyBanner() override;
  void FetchInterstitial() override;
  void ShowInterstitial() override;
  bool IsInterstitialLoaded() override { return isEntryMain_ ? entryLoaded_ : ingameLoaded_; }
  void SwitchMainInterstitialToIngame() override { isEntryMain_ = false; }
  bool IsIngameInterstitialMain() override { return !isEntryMain_; }
  void FetchRewardedVideo() override;
  void ShowRewardedVideo() override;
  bool IsRewardedVideoLoaded() override { return rewardedLoaded_; }
  std::string GetDebugString() override;

  void InterstitialFetchFinished(const std::string& id, bool result);
  void RewardedFetchFinished(const std::string& id, bool result);
  void ShowAd(const std::string& id, bool isRewarded);
  void AdClosed(const std::string& id, bool result);

 private:
  engine::Ref<MockAdLoader> adLoader_;
  engine::Ref<AdsListener> listener_;
  std::string entryId_, ingameId_, rewardedId_;
  bool entryLoaded_ = false, ingameLoaded_ = false, rewardedLoaded_ = false;
  bool isEntryMain_ = true;
};
