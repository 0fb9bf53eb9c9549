/*
 * Keeps the ids being loaded in requestedAds_ and runs one delay routine per id, which ends in the
 * callback.
 */
#include "ads/mock/mock_ad_loader.h"

#include <algorithm>

#include "ads/parameters/ads_logger.h"
#include "platform/time/game_time.h"

void MockAdLoader::FetchAd(const std::string& id, Callback callback) {
  if (IsWaitingForAd(id)) {
    AdsLogger::LogWarning(GetTag(), "Already waiting for mock interstitial (" + id + "), ignoring request");
    return;
  }
  requestedAds_.push_back(id);
  StartRoutine("FetchAd", Load(id, std::move(callback)));
}

bool MockAdLoader::IsWaitingForAd(const std::string& id) const {
  return std::find(requestedAds_.begin(), requestedAds_.end(), id) != requestedAds_.end();
}

// Takes id by value, because the routine outlives the caller's reference.
engine::Routine MockAdLoader::Load(std::string id, Callback callback) {
  float left = mockAdLoadDelay;
  // Real time: a paused game still gets its mock ads.
  while (left > 0.0f) {
    co_await engine::NextFrame();
    left -= engine::Time::UnscaledDeltaTime();
  }
  // The id is removed before the callback runs, so the callback may fetch it again.
  requestedAds_.erase(std::find(requestedAds_.begin(), requestedAds_.end(), id));
  callback(id, mockAdRequestResult);
}
