#include "ads/admob/admob_ad_setter.h"

namespace {

const char* FlagText(bool flag) { return flag ? "True" : "False"; }

}  // namespace

AdMobAdSetter::AdMobAdSetter() : adMobManager_(AdMobManager::Instance()) {}

// The backend is gone only while the application quits; then every call does nothing.
#define WITH_MANAGER(fallback)                 \
  AdMobManager* manager = adMobManager_.Get(); \
  if (!manager) return fallback

void AdMobAdSetter::Init(const std::string& appId, const std::string& entryInterstitialAdUnitId,
                         const std::string& ingameInterstitialAdUnitId,
                         const std::string& rewardedVideoAdUnitId, const std::string& bannerAdUnitId) {
  WITH_MANAGER();
  manager->Init(appId, entryInterstitialAdUnitId, ingameInterstitialAdUnitId, rewardedVideoAdUnitId,
                bannerAdUnitId);
}

void AdMobAdSetter::LoadBanner() {
  WITH_MANAGER();
  manager->LoadBanner();
}

void AdMobAdSetter::HideBanner() {
  WITH_MANAGER();
  manager->SetBannerVisibility(false);
}

void AdMobAdSetter::DestroyBanner() {
  WITH_MANAGER();
  manager->DestroyBanner();
}

void AdMobAdSetter::FetchInterstitial() {
  WITH_MANAGER();
  if (isEntryMain_) {
    manager->CacheEntryInterstitial();
  } else {
    manager->CacheInGameIntestitial();
  }
}

void AdMobAdSetter::ShowInterstitial() {
  WITH_MANAGER();
  if (isEntryMain_) {
    manager->TryShowEntryInterstitialAd();
  } else {
    manager->TryShowInGameInterstitialAd();
  }
}

bool AdMobAdSetter::IsInterstitialLoaded() {
  WITH_MANAGER(false);
  return isEntryMain_ ? manager->IsEntryInterstitialCached() : manager->IsGameInterstitialCached();
}

void AdMobAdSetter::FetchRewardedVideo() {
  WITH_MANAGER();
  manager->RequestRewardedVideo();
}

void AdMobAdSetter::ShowRewardedVideo() {
  WITH_MANAGER();
  manager->TryShowRewardedVideo();
}

bool AdMobAdSetter::IsRewardedVideoLoaded() {
  WITH_MANAGER(false);
  return manager->IsRewardedVideoLoaded();
}

std::string AdMobAdSetter::GetDebugString() {
  AdMobManager* manager = adMobManager_.Get();
  const bool entry = manager && manager->IsEntryInterstitialCached();
  const bool ingame = manager && manager->IsGameInterstitialCached();
  const bool rewarded = manager && manager->IsRewardedVideoLoaded();
  return std::string("Cached:\n \\- ") + (isEntryMain_ ? "[Main] " : "") + "Entry: " +
         FlagText(entry) + "\n \\- " + (isEntryMain_ ? "" : "[Main] ") + "Ingame: " +
         FlagText(ingame) + "\n \\- Rewarded: " + FlagText(rewarded);
}
