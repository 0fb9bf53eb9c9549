#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/consent/age_tag_manager.h"
#include "ads/manager/facade_events.h"
#include "ads/parameters/ad_parameters.h"
#include "ads/relay/ad_backend_events.h"
#include "ads/relay/ad_setter.h"
#include "ads/relay/ads_listener.h"
#include "ads/rules/ad_config_handler.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"
#include "platform/schedule/routine.h"

// The ads facade: the one object through which the game reaches advertising. It sets up the
// parameters, the age gate, the ad rules and the backend, waits for the rule document and the
// age-gate settings, holds back the first requests until told, fetches ads one request at a
// time and keeps one interstitial and one rewarded video loaded, and shows them when the gates
// allow. It lives on its own persistent object "AdManager"; the game's policy derives from it.
class AdManagerBase : public engine::Behaviour {
 public:
  using AdConfigHandler = Vexlo::Ads::Internal::AdConfigHandler;
  using AdConfig = Vexlo::Ads::Internal::AdConfig;
  enum class RequestType { Interstitial = 0, Rewarded = 1 };

  static constexpr const char* LogTag = "[AdManagerBase] ";
  static constexpr const char* AdsLibVersion = "v2.5.2";

  FacadeEvents events;

  // The age gate on the facade's object; the boot loader reads it.
  engine::Ref<AgeTagManager> ageTagManager;

  // The game builds its parameters and starts the facade.
  virtual void Init() = 0;
  // Base: not when the installed version is in the no-ads list.
  virtual bool AdsEnabled() const;

  float InitProgress() const { return initProgress_; }
  void SetConfigUrl(const std::string& url);
  void SetCustomPrefsMethods(AdConfigHandler::SaveDelegate save, AdConfigHandler::LoadDelegate load);
  void MarkCustomPrefsReady();
  virtual void MarkSceneLoaded();
  void MarkLoaderFinished();
  void StartDelayedRequests();
  bool IsInitFinished() const;
  std::string GetCurrentLocale() const;
  bool IsReadyForRequests() const;
  bool IsInitialInterstitialCachedOrTimedOut() const;
  bool ArePrefsReadyOrTimedOut() const;
  bool IsConfigReadyOrTimedOut() const;

  // Gates and shows.
  static bool IsConnected();
  bool IsInterstitialReady() const;
  bool CanShowEntryInterstitial() const;
  bool TryShowEntryInterstitial();
  bool CanShowInGameInterstitial(const std::string& trigger) const;
  bool ShowInGameInterstitial(const std::string& trigger);
  bool ShowInGameInterstitialNoConfig();
  virtual bool IsRewardedVideoReady() const;
  virtual void ShowRewardedVideo();
  void IncrementCountersForTrigger(const std::string& triggerName, int amount);
  int GetCounterValue(const std::string& name) const;

  // The queue.
  void EnqueueInterstitialRequest() { EnqueueAdRequest(RequestType::Interstitial); }
  void EnqueueRewardedRequest() { EnqueueAdRequest(RequestType::Rewarded); }
  void EnqueueAdRequest(RequestType reqType);
  const std::vector<RequestType>& RequestQueue() const { return adRequestQueue_; }

  void CreateStandardBanner();
  void RequestBanner();
  void DestroyBanner();

  std::string GetDebugString() const;

  // For the game's policy and tests.
  IAdSetter* AdSetter() const { return adSetterInitialized_ ? adSetter_.get() : nullptr; }
  AdConfigHandler* ConfigHandler() const { return configHandler_.Get(); }
  bool IsUsingMockAds() const { return usesMock_; }
  float SnrTimeoutLeft() const { return snrTimeoutLeft_; }

 protected:
  // The start-up sequence with these parameters.
  void Init(AdParameters adParameters);
  // Settles the age gate without a backend, so that a start whose parameters could not be
  // read goes on with every gate closed.
  void StartWithoutAds();
  virtual void ListenForEvents();

  std::string mockLocale = "en-GB";
  float secondsToRequestInterstitialOnSuccess = 2.0f;
  float secondsToRequestInterstitialOnFail = 10.0f;
  float secondsToRequestVideoAdOnSuccess = 2.0f;
  float secondsToRequestVideoAdOnFail = 10.0f;
  float secondsToRequestBannerOnFail = 10.0f;
  float secondsForRequestTimeout = 3.0f;
  float secondsBetweenQueuedRequests = 1.0f;

 private:
  struct Handler;
  static const std::vector<Handler>& Handlers();

  void SetAdMediationSource(const std::optional<std::string>& rawConfigMedSrc);
  void SetAppVersionNoAds(const AdConfig& config);
  void SetConfig(const AdConfig& config);
  void CheckESRB();
  void RefreshSubConfig();
  void InitAdMediationSource();
  void MakeBackend(AdBackendEvents*& backendEvents);
  void RequestInitialAds();
  bool ShowInterstitial();
  void Handle(const Handler& handler);
  enum class Retry { Interstitial, Rewarded, Banner };
  // Delayed calls by name in game time, pending as long as the facade lives.
  static constexpr const char* kRetryInterstitial = "EnqueueInterstitialRequest";
  static constexpr const char* kRetryRewarded = "EnqueueRewardedRequest";
  static constexpr const char* kRetryBanner = "RequestBanner";
  void RetryLater(Retry retry, float seconds);

  engine::Routine SetConfigWhenReady();
  engine::Routine UpdateTimeouts();
  engine::Routine AdRequestQueueRoutine();
  engine::Routine CreateStandardBannerRoutine();

  std::shared_ptr<IAdSetter> adSetter_;
  bool adSetterInitialized_ = false;
  bool usesMock_ = false;
  engine::Ref<AdConfigHandler> configHandler_;
  engine::Ref<AdsListener> listener_;
  // What the relay is tied to when the backend reports to it directly.
  AdBackendEvents unusedBackendEvents_;
  std::string bannerAdUnitId_;
  bool isUsingCustomPrefs_ = false;
  AdConfigHandler::SaveDelegate customSaveDelegate_;
  AdConfigHandler::LoadDelegate customLoadDelegate_;
  float snrTimeoutLeft_ = 0.0f;
  float customPrefsTimeoutLeft_ = 0.0f;
  bool isRequestingReady_ = false;
  bool triedDelayedRequestsWithNoSetter_ = false;
  std::vector<RequestType> adRequestQueue_;
  bool requestingAds_ = false;
  float initProgress_ = 0.0f;
};

const char* RequestTypeName(AdManagerBase::RequestType type);
