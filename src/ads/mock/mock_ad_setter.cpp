/*
 * Stands in for an ad backend without any network: the loader answers fetches after a delay, and a
 * MockAd object plays the shown ad. SetParent and Init must come before the first fetch, as they
 * provide the loader, the listener and the ids. A finished fetch sets a loaded flag and reports to
 * the listener; a show needs that flag, and closing the ad clears it and reports back.
 */
#include "ads/mock/mock_ad_setter.h"

#include "ads/mock/mock_ad.h"
#include "ads/mock/mock_ad_loader.h"
#include "ads/parameters/ads_logger.h"
#include "ads/relay/ads_listener.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace {

const char* FlagText(bool flag) { return flag ? "True" : "False"; }

}  // namespace

// The loader gets its own object under the parent. Until this has run, fetches do nothing and
// report nothing.
void MockAdSetter::SetParent(engine::GameObject* parent) {
  listener_ = parent->GetComponent<AdsListener>();
  engine::GameObject* loaderObject = engine::World::Get().CreateObject("MockAdLoader");
  loaderObject->transform().SetParent(&parent->transform(), false);
  adLoader_ = loaderObject->AddComponent<MockAdLoader>();
}

void MockAdSetter::Init(const std::string& appId, const std::string& entryInterstitialAdUnitId,
                        const std::string& ingameInterstitialAdUnitId,
                        const std::string& rewardedVideoAdUnitId, const std::string& bannerAdUnitId) {
  entryId_ = entryInterstitialAdUnitId;
  ingameId_ = ingameInterstitialAdUnitId;
  rewardedId_ = rewardedVideoAdUnitId;
}

void MockAdSetter::LoadBanner() { AdsLogger::LogWarning(Tag, "Mock banners arent supported"); }
void MockAdSetter::HideBanner() { AdsLogger::LogWarning(Tag, "Mock banners arent supported"); }
void MockAdSetter::DestroyBanner() { AdsLogger::LogWarning(Tag, "Mock banners arent supported"); }

// The placement is chosen at the time of the call, so a fetch already running keeps its id. The
// callback holds the setter weakly, and a load that ends after the setter is gone is ignored.
void MockAdSetter::FetchInterstitial() {
  if (MockAdLoader* loader = adLoader_.Get()) {
    loader->FetchAd(isEntryMain_ ? entryId_ : ingameId_,
                    [weak = weak_from_this()](const std::string& id, bool result) {
                      if (auto self = weak.lock()) self->InterstitialFetchFinished(id, result);
                    });
  }
}

// Falls back to the in-game ad when the entry ad is main but not loaded. With neither loaded,
// nothing is shown or reported.
void MockAdSetter::ShowInterstitial() {
  if (isEntryMain_ && entryLoaded_) {
    ShowAd(entryId_, false);
  } else if (ingameLoaded_) {
    ShowAd(ingameId_, false);
  }
}

void MockAdSetter::FetchRewardedVideo() {
  if (MockAdLoader* loader = adLoader_.Get()) {
    loader->FetchAd(rewardedId_,
                    [weak = weak_from_this()](const std::string& id, bool result) {
                      if (auto self = weak.lock()) self->RewardedFetchFinished(id, result);
                    });
  }
}

void MockAdSetter::ShowRewardedVideo() {
  if (rewardedLoaded_) ShowAd(rewardedId_, true);
}

std::string MockAdSetter::GetDebugString() {
  return std::string("Cached:\n \\- ") + (isEntryMain_ ? "[Main] " : "") + "Entry: " +
         FlagText(entryLoaded_) + "\n \\- " + (isEntryMain_ ? "" : "[Main] ") + "Ingame: " +
         FlagText(ingameLoaded_) + "\n \\- Rewarded: " + FlagText(rewardedLoaded_);
}

// Matches by id and not by the current main placement, which may have changed during the load. A
// failed load also clears the flag of its slot.
void MockAdSetter::InterstitialFetchFinished(const std::string& id, bool result) {
  if (id == entryId_) {
    entryLoaded_ = result;
  } else if (id == ingameId_) {
    ingameLoaded_ = result;
  }
  AdsListener* listener = listener_.Get();
  if (!listener) return;
  if (result) {
    listener->OnInterstitialReceived();
  } else {
    listener->OnInterstitialReceiveFailed();
  }
}

void MockAdSetter::RewardedFetchFinished(const std::string& id, bool result) {
  rewardedLoaded_ = result;
  AdsListener* listener = listener_.Get();
  if (!listener) return;
  if (result) {
    listener->OnRewardedVideoReceived();
  } else {
    listener->OnRewardedVideoReceiveFailed();
  }
}

// The ad object is persistent, so a scene change does not remove it before a button is pressed.
void MockAdSetter::ShowAd(const std::string& id, bool isRewarded) {
  engine::GameObject* object = engine::World::Get().CreateObject("MockAd");
  object->SetPersistent();
  MockAd* ad = object->AddComponent<MockAd>();
  ad->adId = id;
  ad->isRewarded = isRewarded;
  ad->setter = weak_from_this();
}

// The flags are cleared even without a listener. For a rewarded video the outcome is reported
// before the dismissal; for an interstitial the result is not used.
void MockAdSetter::AdClosed(const std::string& id, bool result) {
  AdsListener* listener = listener_.Get();
  if (id == rewardedId_) {
    rewardedLoaded_ = false;
    if (!listener) return;
    if (result) {
      listener->OnRewardedVideoReceivedReward();
    } else {
      listener->OnRewardedVideoFailedReceiveReward();
    }
    listener->OnRewardedVideoDismissed();
    return;
  }
  // Both slots are cleared whichever ad was shown, so the next interstitial needs a new fetch.
  entryLoaded_ = ingameLoaded_ = false;
  if (listener) listener->OnInterstitialDismissed();
}
