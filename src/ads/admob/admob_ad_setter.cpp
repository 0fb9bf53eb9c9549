/*
 * Forwards the facade's ad calls to the AdMob backend, which it looks up through the held
 * reference on each call. Init must come first: until then the backend's placements are unbound,
 * so fetches load nothing and shows do nothing. The interstitial calls share one flag,
 * isEntryMain_, which picks the placement to load, show or query. Load results and closes are
 * reported through the backend's events, not through return values.
 */
#include "ads/admob/admob_ad_setter.h"

namespace {

const char* FlagText(bool flag) { return flag ? "True" : "False"; }

}  // namespace

AdMobAdSetter::AdMobAdSetter() : adMobManager_(AdMobManager::Instance()) {}

// The backend is gone only while the application quits; then every call does nothing.
void AdMobAdSetter::Init(const std::string& appId, const std::string& entryInterstitialAdUnitId,
                         const std::string& ingameInterstitialAdUnitId,
                         const std::string& rewardedVideoAdUnitId, const std::string& bannerAdUnitId) {
  AdMobManager* manager = adMobManager_.Get();
  if (!manager) return;
  manager->Init(appId, entryInterstitialAdUnitId, ingameInterstitialAdUnitId, rewardedVideoAdUnitId,
                bannerAdUnitId);
}

void AdMobAdSetter::LoadBanner() {
  AdMobManager* manager = adMobManager_.Get();
  if (!manager) return;
  manager->LoadBanner();
}

// Only hides the view: a later LoadBanner shows it again, without a new request if the ad is
// loaded.
void AdMobAdSetter::HideBanner() {
  AdMobManager* manager = adMobManager_.Get();
  if (!manager) return;
  manager->SetBannerVisibility(false);
}

void AdMobAdSetter::DestroyBanner() {
  AdMobManager* manager = adMobManager_.Get();
  if (!manager) return;
  manager->DestroyBanner();
}

void AdMobAdSetter::FetchInterstitial() {
  AdMobManager* manager = adMobManager_.Get();
  if (!manager) return;
  if (isEntryMain_) {
    manager->CacheEntryInterstitial();
  } else {
    manager->CacheInGameIntestitial();
  }
}

// An ad fetched for the entry placement is out of reach here after the switch. The backend's false
// for "nothing loaded" is dropped.
void AdMobAdSetter::ShowInterstitial() {
  AdMobManager* manager = adMobManager_.Get();
  if (!manager) return;
  if (isEntryMain_) {
    manager->TryShowEntryInterstitialAd();
  } else {
    manager->TryShowInGameInterstitialAd();
  }
}

bool AdMobAdSetter::IsInterstitialLoaded() {
  AdMobManager* manager = adMobManager_.Get();
  if (!manager) return false;
  return isEntryMain_ ? manager->IsEntryInterstitialCached() : manager->IsGameInterstitialCached();
}

void AdMobAdSetter::FetchRewardedVideo() {
  AdMobManager* manager = adMobManager_.Get();
  if (!manager) return;
  manager->RequestRewardedVideo();
}

void AdMobAdSetter::ShowRewardedVideo() {
  AdMobManager* manager = adMobManager_.Get();
  if (!manager) return;
  manager->TryShowRewardedVideo();
}

bool AdMobAdSetter::IsRewardedVideoLoaded() {
  AdMobManager* manager = adMobManager_.Get();
  if (!manager) return false;
  return manager->IsRewardedVideoLoaded();
}

std::string AdMobAdSetter::GetDebugString() {
  AdMobManager* manager = adMobManager_.Get();
  const bool entry = manager && manager->IsEntryInterstitialCached();
  const bool ingame = manager && manager->IsGameInterstitialCached();
  const bool rewarded = manager && manager->IsRewardedVideoLoaded();
  // With the entry placement main and only its ad cached, the lines read "[Main] Entry: True",
  // "Ingame: False" and "Rewarded: False"; without a backend all three flags read False.
  return std::string("Cached:\n \\- ") + (isEntryMain_ ? "[Main] " : "") + "Entry: " +
         FlagText(entry) + "\n \\- " + (isEntryMain_ ? "" : "[Main] ") + "Ingame: " +
         FlagText(ingame) + "\n \\- Rewarded: " + FlagText(rewarded);
}
