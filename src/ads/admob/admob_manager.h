#pragma once
#include <memory>
#include <string>

#include "ads/admob/action_queue.h"
#include "ads/admob/banner_ad_wrapper.h"
#include "ads/admob/interstitial_ad_wrapper.h"
#include "ads/admob/rewarded_video_wrapper.h"
#include "ads/relay/ad_backend_events.h"
#include "platform/events/event.h"
#include "platform/scene/behaviour.h"

// The AdMob backend: the entry and in-game interstitials, the rewarded video and a banner on the
// ads SDK, one placement wrapper each. The SDK's callbacks come back as closures in one queue,
// drained at the start of every frame on the main thread, so every event below is raised there.
class AdMobManager : public engine::Behaviour {
 public:
  static constexpr const char* Tag = "[AdMobBase] ";

  // What the event relay listens to.
  AdBackendEvents events;
  engine::Event<> onBannerHideEvent;

  // The live backend, made (on a persistent object "AdMobManager") when there is none; none
  // once a backend was destroyed, as the application is then quitting.
  static AdMobManager* Instance();

  void Init(const std::string& appId, const std::string& entryId, const std::string& ingameId,
            const std::string& rewardedId, const std::string& bannerId);

  void LoadBanner();
  void SetBannerVisibility(bool visible);
  // Unhooks the banner's handlers; the SDK's view stays.
  void DestroyBanner();

  void CacheEntryInterstitial();
  void CacheInGameIntestitial();
  void RequestRewardedVideo();
  bool TryShowEntryInterstitialAd() { return entryInterstitial_->TryShow(); }
  bool TryShowInGameInterstitialAd() { return ingameInterstitial_->TryShow(); }
  bool TryShowRewardedVideo() { return rewardedVideo_->TryShow(); }

  bool IsEntryInterstitialCached() const { return entryInterstitial_->IsLoaded(); }
  bool IsGameInterstitialCached() const { return ingameInterstitial_->IsLoaded(); }
  bool IsRewardedVideoLoaded() const { return rewardedVideo_->IsLoaded(); }
  bool IsBannerLoaded() const { return banner_->IsLoaded(); }
  bool IsBannerVisible() const { return banner_->IsVisible(); }

  void Update() override;
  void OnDestroy() override;

 private:
  void InterstitialLoaded(const std::string& id);
  void InterstitialLoadFail(const std::string& id, const std::string& message);
  void InterstitialClosed(const std::string& id);
  void RewardedVideoLoaded(const std::string& id);
  void RewardedVideoLoadFail(const std::string& id, const std::string& message);
  void RewardedVideoClosed(const std::string& id, bool rewardEarned);
  void BannerLoaded(const std::string& id);
  void BannerHide(const std::string& id);
  void BannerLoadFailed(const std::string& id, const std::string& message);

  void CreateInterstitialPlacement(InterstitialAdWrapper& wrapper, const std::string& id);
  void CreateRewardedPlacement(const std::string& id);
  void Request(const char* what, const std::string& id);

  std::shared_ptr<AdActionQueue> pendingActionQueue_ = MakeAdActionQueue();
  std::shared_ptr<InterstitialAdWrapper> entryInterstitial_ = std::make_shared<InterstitialAdWrapper>();
  std::shared_ptr<InterstitialAdWrapper> ingameInterstitial_ = std::make_shared<InterstitialAdWrapper>();
  std::shared_ptr<RewardedVideoWrapper> rewardedVideo_ = std::make_shared<RewardedVideoWrapper>();
  std::shared_ptr<BannerAdWrapper> banner_ = std::make_shared<BannerAdWrapper>();
  std::string bannerAdUnitId_;
};
