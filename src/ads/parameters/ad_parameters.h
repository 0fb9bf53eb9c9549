#pragma once
#include <functional>
#include <string>

// The ads library's settings in force: ad unit ids, switches, the age-gate address, the
// application's content rating and the connectivity test. The game's ad policy fills it from the
// project parameters at start-up.
struct AdParameters {
  std::string appId;
  std::string entryInterstitialAdUnitId;
  std::string ingameInterstitialAdUnitId;
  std::string rewardedVideoAdUnitId;
  std::string phoneBannerAdUnitId;
  std::string tabletBannerAdUnitId;
  bool logsEnabled = false;
  bool debugAdsEnabled = false;
  bool delayInitialRequests = false;
  bool waitForConfigUrl = false;
  std::string ageTagConfigUrl;
  // "E", "E10+", "T", "M17+" or "AO".
  std::string applicationContentRating;
  std::function<bool()> isConnected;
  bool shouldWaitForAd = false;
  bool disableVideo = false;

  // The record in force; every field empty until the ads set-up replaces it.
  static AdParameters current;
};
