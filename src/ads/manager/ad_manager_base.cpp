/*
 * Brings the ad system up in stages and releases the first ad requests. Init sets up the age tags
 * and the config handler, applies the config at hand and starts SetConfigWhenReady, which waits
 * for the config download and then for the age tags before InitAdMediationSource picks a backend.
 * Two flags steer the request code: adSetterInitialized_ says the backend is set up,
 * isRequestingReady_ that the first requests have been released. The game polls IsInitFinished,
 * while UpdateTimeouts limits the wait for the first interstitial and for custom prefs.
 */
#include "ads/manager/ad_manager_base.h"

#include <algorithm>

#include "ads/admob/admob_ad_setter.h"
#include "ads/mock/mock_ad_setter.h"
#include "ads/parameters/ads_logger.h"
#include "ads/relay/module_manager.h"
#include "ads/targeting/ad_helper.h"
#include "ads/targeting/ad_utils.h"
#include "ads/targeting/device_plugins.h"
#include "platform/base/runtime_platform.h"
#include "platform/schedule/call_scheduler.h"
#include "platform/net/web_address.h"
#include "platform/scene/game_object.h"
#include "platform/time/game_time.h"

namespace {

constexpr const char* kHeyzapManagerClass = "Vexlo.Ads.Internal.HeyzapManager";

bool EqualsIgnoringCase(const std::string& a, const char* b) {
  const std::string other(b);
  return a.size() == other.size() &&
         std::equal(a.begin(), a.end(), other.begin(), [](char x, char y) {
           // The cast matters: tolower is undefined for negative values, which a plain char can
           // hold for bytes above 127.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

void Log(const std::string& message) { AdsLogger::Log(AdManagerBase::LogTag, message); }

}  // namespace

bool AdManagerBase::AdsEnabled() const { return !AdHelper::currentAppVersionNoAds; }

void AdManagerBase::Init(AdParameters adParameters) {
  initProgress_ = 0.0f;
  Log(std::string("Vexlo AdsLib ") + AdsLibVersion);
  ageTagManager = gameObject().AddComponent<AgeTagManager>();
  AdUtils::CheckPlatform();
  // The steps below read the parameters from this shared copy, so it has to be filled before them.
  AdParameters::current = std::move(adParameters);
  initProgress_ = 0.1f;
  AdUtils::SetDebugAdsSettings();
  initProgress_ = 0.2f;
  if (AdUtils::IsTablet()) {
    bannerAdUnitId_ = AdParameters::current.tabletBannerAdUnitId;
    Log("Device is Tablet");
  } else {
    bannerAdUnitId_ = AdParameters::current.phoneBannerAdUnitId;
    Log("Device is Phone");
  }
  initProgress_ = 0.3f;
  configHandler_ = AdConfigHandler::Create(
      &gameObject(), {AdParameters::current.waitForConfigUrl, AdParameters::current.isConnected});
  configHandler_->currentLocale = GetCurrentLocale();
  // Applies the config the handler already holds; SetConfigWhenReady does the same again with the
  // downloader's config.
  SetConfig(*configHandler_->config);
  initProgress_ = 0.7f;
  RefreshSubConfig();
  initProgress_ = 0.8f;
  // The custom delegates are handed over only here, so SetCustomPrefsMethods has to be called
  // before Init. Loading and session counting then wait for MarkCustomPrefsReady.
  if (isUsingCustomPrefs_) {
    configHandler_->SetCustomPrefsMethods(customSaveDelegate_, customLoadDelegate_);
  } else {
    configHandler_->LoadAdPrefs();
    configHandler_->IncrementSessionCounter();
  }
  StartRoutine("SetConfigWhenReady", SetConfigWhenReady());
  // Full progress means that Init itself is done; the config, the age tags and the backend are
  // still being settled by the routine started above.
  initProgress_ = 1.0f;
}

// Called in place of Init, this leaves configHandler_ null, a state that MarkSceneLoaded,
// IsInitFinished and others check for.
void AdManagerBase::StartWithoutAds() {
  if (!ageTagManager) ageTagManager = gameObject().AddComponent<AgeTagManager>();
  ageTagManager->DownloadAndSetConfig([] { return false; });
}

engine::Routine AdManagerBase::SetConfigWhenReady() {
  while (!configHandler_->downloader->IsFinished()) co_await engine::NextFrame();
  Log("Config is ready");
  configHandler_->RefreshConfig();
  ageTagManager->DownloadAndSetConfig(&AdManagerBase::IsConnected);
  while (!AgeTagManager::isConfigSet()) co_await engine::NextFrame();
  SetConfig(*configHandler_->downloader->currentConfig);
  // Reads the age tag config, so it has to follow the wait above, and it settles the content
  // rating before the backend is set up below.
  CheckESRB();
  RefreshSubConfig();
  InitAdMediationSource();
}

void AdManagerBase::SetConfigUrl(const std::string& url) {
  if (!AdParameters::current.waitForConfigUrl || !configHandler_) return;
  // Only an address we may fetch replaces the document's own.
  if (!engine::WebAddressProblem(url)) configHandler_->SetConfigUrl(url);
  // Starts even when the address was refused, because SetConfigWhenReady waits until the
  // downloader has finished.
  configHandler_->StartDownloader();
}

void AdManagerBase::SetCustomPrefsMethods(AdConfigHandler::SaveDelegate save,
                                          AdConfigHandler::LoadDelegate load) {
  customSaveDelegate_ = std::move(save);
  customLoadDelegate_ = std::move(load);
  isUsingCustomPrefs_ = true;
}

void AdManagerBase::MarkCustomPrefsReady() {
  if (!configHandler_) return;
  configHandler_->prefsReady = true;
  // Without custom prefs Init has already loaded them and counted the session; doing it here too
  // would count the session twice.
  if (isUsingCustomPrefs_) {
    configHandler_->LoadAdPrefs();
    configHandler_->IncrementSessionCounter();
  }
}

void AdManagerBase::MarkSceneLoaded() {
  if (!configHandler_) return;
  configHandler_->firstSceneLoaded = true;
  configHandler_->downloader->StartRemoteTimeout();
  StartRoutine("UpdateTimeouts", UpdateTimeouts());
}

// Each budget shrinks only while its own condition is unmet, and the routine ends in the first
// frame where neither shrinks. A budget has run out when it is below zero: a timeout of 1 with
// frames of 0.5 seconds goes 0.5, 0, -0.5, so the third frame ends the wait. Unscaled time keeps
// the count independent of the game's time scale.
engine::Routine AdManagerBase::UpdateTimeouts() {
  snrTimeoutLeft_ = static_cast<float>(configHandler_->config->snrTimeout);
  if (isUsingCustomPrefs_) customPrefsTimeoutLeft_ = static_cast<float>(configHandler_->config->customPrefsTimeout);
  for (;;) {
    bool lowered = false;
    if (!IsInitialInterstitialCachedOrTimedOut()) {
      snrTimeoutLeft_ -= engine::Time::UnscaledDeltaTime();
      lowered = true;
    }
    if (!ArePrefsReadyOrTimedOut()) {
      customPrefsTimeoutLeft_ -= engine::Time::UnscaledDeltaTime();
      lowered = true;
    }
    if (!lowered) co_return;
    co_await engine::NextFrame();
  }
}

void AdManagerBase::MarkLoaderFinished() {
  if (!adSetterInitialized_) return;
  adSetter_->SwitchMainInterstitialToIngame();
  // A pending retry will make the request itself, so another one is not queued beside it.
  if (IsReadyForRequests() && !adSetter_->IsInterstitialLoaded() &&
      !engine::CallScheduler::Main().IsPending(this, kRetryInterstitial)) {
    EnqueueInterstitialRequest();
  }
}

void AdManagerBase::StartDelayedRequests() {
  if (!adSetterInitialized_) {
    Log("Trying to start delayed requests but adSetter isnt initialized");
    // A call that comes too early is remembered, and InitAdMediationSource makes up for it once
    // the backend is set up.
    triedDelayedRequestsWithNoSetter_ = true;
  } else if (AdParameters::current.delayInitialRequests) {
    RequestInitialAds();
  } else {
    AdsLogger::LogWarning(LogTag, "Trying to start delayed requests, but they arent set");
  }
}

bool AdManagerBase::IsInitFinished() const {
  if (!configHandler_ || !configHandler_->IsConfigReady()) return false;
  // Without ads there is no interstitial or prefs timeout to wait for, so a ready config is
  // enough.
  if (!AdsEnabled()) return true;
  return IsConfigReadyOrTimedOut() && IsInitialInterstitialCachedOrTimedOut() && ArePrefsReadyOrTimedOut();
}

std::string AdManagerBase::GetCurrentLocale() const {
  if (engine::Platform::Current() == engine::RuntimePlatform::Editor) return mockLocale;
  return LocaleGetter::GetLocale();
}

bool AdManagerBase::IsReadyForRequests() const {
  return adSetterInitialized_ && (!AdParameters::current.delayInitialRequests || isRequestingReady_);
}

// True as soon as there is nothing left to wait for: the time is up, an interstitial is ready, the
// downloaded config has the entry interstitial switched off, or the backend has moved on to the
// in-game one.
bool AdManagerBase::IsInitialInterstitialCachedOrTimedOut() const {
  if (snrTimeoutLeft_ < 0.0f || IsInterstitialReady()) return true;
  if (configHandler_ && configHandler_->IsConfigDownloaded() && !configHandler_->IsEntryInterstitialEnabled())
    return true;
  return adSetterInitialized_ && adSetter_->IsIngameInterstitialMain();
}

bool AdManagerBase::ArePrefsReadyOrTimedOut() const {
  return customPrefsTimeoutLeft_ < 0.0f || (configHandler_ && configHandler_->prefsReady);
}

bool AdManagerBase::IsConfigReadyOrTimedOut() const {
  return configHandler_ && configHandler_->IsConfigDownloaded();
}

// Upper and lower case do not matter, so "AdMob" selects adMob. A missing or unknown value keeps
// the current source.
void AdManagerBase::SetAdMediationSource(const std::optional<std::string>& rawConfigMedSrc) {
  if (rawConfigMedSrc && EqualsIgnoringCase(*rawConfigMedSrc, "admob")) {
    AdHelper::SetMediationSrc(MediationSource::adMob);
  } else if (rawConfigMedSrc && EqualsIgnoringCase(*rawConfigMedSrc, "heyzap")) {
    AdHelper::SetMediationSrc(MediationSource::heyzap);
  }
  Log(std::string("SetAdMediationSource, current med src: ") + MediationSourceName(AdHelper::MediationSrc()));
}

void AdManagerBase::SetAppVersionNoAds(const AdConfig& config) {
  AdHelper::SetAppVersionNoAds(config.appVersionNoAds);
}

void AdManagerBase::SetConfig(const AdConfig& config) {
  SetAppVersionNoAds(config);
  SetAdMediationSource(config.mediationSwitch);
}

void AdManagerBase::CheckESRB() {
  const AgeTagConfig* settings = ageTagManager ? ageTagManager->GetCurrentConfig() : nullptr;
  if (!settings || !settings->ESRB) return;
  const std::string& rating = *settings->ESRB;
  // A rating that the age table does not know is ignored, and the one from the parameters stays in
  // force.
  if (AgeTagManager::esrbToAge().count(rating) && rating != AdParameters::current.applicationContentRating)
    AdParameters::current.applicationContentRating = rating;
}

void AdManagerBase::RefreshSubConfig() {
  configHandler_->RefreshSubConfig();
  // Both calls during start-up come before the backend is set up, so they refresh the sub-config
  // without queuing a request.
  if (AdsEnabled() && configHandler_->AreAnyIngameInterstitialsActive() && adSetterInitialized_ &&
      adSetter_->IsIngameInterstitialMain() && !adSetter_->IsInterstitialLoaded() && IsReadyForRequests()) {
    EnqueueInterstitialRequest();
  }
  Log("Subconfig refresh finished");
}

void AdManagerBase::InitAdMediationSource() {
  Log(std::string("InitAdMediationSource, med src: ") + MediationSourceName(AdHelper::MediationSrc()));
  AdUtils::SetLogSettings();
  const std::vector<int> noAds = AdHelper::AppVersionNoAds();
  if (std::find(noAds.begin(), noAds.end(), VersionChecker::GetBundleVersionCode()) != noAds.end()) {
    Log("bundleVersionCode is blacklisted, disabling ad system.");
    AdHelper::currentAppVersionNoAds = true;
    // Leaving here keeps adSetterInitialized_ false, so MarkLoaderFinished and
    // StartDelayedRequests make no requests.
    return;
  }
  // The fallback below calls this method a second time, so the listener is added only if there is
  // none yet.
  if (!listener_) listener_ = gameObject().AddComponent<AdsListener>();
  Log("bundleVersionCode is not blacklisted, enabling ad system.");
  // Stands in for backends that bring no events of their own here, so the listener's Init has a
  // set to refer to in every branch.
  AdBackendEvents* backendEvents = &unusedBackendEvents_;
  if (engine::Platform::Current() == engine::RuntimePlatform::Editor) {
    Log("Enabling mock ad setter");
    auto mock = std::make_shared<MockAdSetter>();
    mock->SetParent(&gameObject());
    adSetter_ = mock;
    usesMock_ = true;
  } else if (AdHelper::MediationSrc() == MediationSource::adMob) {
    auto adMob = std::make_shared<AdMobAdSetter>();
    if (AdMobManager* manager = adMob->Manager()) backendEvents = &manager->events;
    adSetter_ = adMob;
  } else if (ModuleManager::InitModule(kHeyzapManagerClass) && ModuleManager::GetModuleIAdSetter()) {
    // The module loader owns the module's backend.
    adSetter_ = std::shared_ptr<IAdSetter>(ModuleManager::GetModuleIAdSetter(), [](IAdSetter*) {});
  } else {
    AdsLogger::LogError(LogTag, "Mediation source is set to heyzap, but there's no module imported, falling back to admob");
    // The source is now adMob, so the nested call takes the branch above and cannot come back
    // here. The return keeps this outer call from setting up the backend a second time.
    SetAdMediationSource("admob");
    InitAdMediationSource();
    return;
  }
  // The listener is connected before the backend's Init, so events raised during that call already
  // have their receiver.
  listener_->Init(AdHelper::MediationSrc(), *backendEvents);
  ListenForEvents();
  const AdParameters& parameters = AdParameters::current;
  adSetter_->Init(parameters.appId, parameters.entryInterstitialAdUnitId, parameters.ingameInterstitialAdUnitId,
                  parameters.rewardedVideoAdUnitId, bannerAdUnitId_);
  if (!configHandler_->IsEntryInterstitialEnabled()) adSetter_->SwitchMainInterstitialToIngame();
  adSetterInitialized_ = true;
  if (!parameters.delayInitialRequests || triedDelayedRequestsWithNoSetter_) RequestInitialAds();
}

void AdManagerBase::RequestInitialAds() {
  // Set before anything is queued, because with delayed requests IsReadyForRequests stays false
  // until this flag is set.
  isRequestingReady_ = true;
  Log("Requesting initial ads");
  const bool entryEnabled = configHandler_->IsEntryInterstitialEnabled();
  if (entryEnabled) EnqueueInterstitialRequest();
  EnqueueRewardedRequest();
  // With the entry interstitial off, the rewarded video is queued first, and an interstitial
  // follows only if the config has an active in-game one.
  if (!entryEnabled && configHandler_->AreAnyIngameInterstitialsActive()) EnqueueInterstitialRequest();
}
