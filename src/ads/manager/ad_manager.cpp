/*
 * Starts the ad facade with values from six project parameters and answers the game's questions
 * about whether an ad can be shown. Instance makes the persistent object on first use, Init then
 * reads the parameters and hooks up the reward handlers, and MarkSceneLoaded starts the clock that
 * limits how long IsReady can hold the game back. The methods that show an ad ask the matching
 * check first and leave the showing to the base class.
 */
#include "ads/manager/ad_manager.h"

#include "ads/parameters/missing_parameter_error.h"
#include "ads/parameters/parameter_manager.h"
#include "platform/base/global_state.h"
#include "platform/base/log.h"
#include "platform/net/reachability.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "platform/time/game_time.h"

using engine::Log;

namespace {

engine::Ref<AdManager> instance;
// Dropped on a global state reset, so the next Instance call makes a new object.
const engine::GlobalState::SignUp reset([] { instance.Reset(); });

const char* FlagText(bool flag) { return flag ? "True" : "False"; }

}  // namespace

constexpr const char* kAppIdKey = "ads_admob_app_id";
constexpr const char* kEntryKey = "ads_admob_fs_entry";
constexpr const char* kIngameKey = "ads_admob_fs_ingame";
constexpr const char* kVideoKey = "ads_admob_fs_video";
constexpr const char* kAgeTagUrlKey = "url_ad_tag_config";
constexpr const char* kRatingKey = "esrb";

const std::vector<std::string>& AdManager::ParameterKeys() {
  // Has to list the same keys that InitWith reads; a key added there belongs here too.
  static const std::vector<std::string> keys = {kAppIdKey,  kEntryKey,     kIngameKey,
                                                kVideoKey, kAgeTagUrlKey, kRatingKey};
  return keys;
}

AdManager* AdManager::Instance() {
  if (!instance) {
    engine::GameObject* object = engine::World::Get().CreateObject("AdManager");
    object->SetPersistent();
    instance = object->AddComponent<AdManager>();
  }
  return instance.Get();
}

void AdManager::Init() {
  InitWith([](const std::string& key) { return ParameterManager::Instance().Get(key); });
}

void AdManager::InitWith(const std::function<std::string(const std::string& key)>& get) {
  // A failed attempt counts as well: after a missing parameter, later calls return here without
  // reading anything again.
  if (initialized || startedWithoutAds_) return;
  // Filled locally and handed over only when complete, so a throw halfway leaves the shared
  // parameters untouched.
  AdParameters parameters;
  try {
    parameters.appId = get(kAppIdKey);
    parameters.entryInterstitialAdUnitId = get(kEntryKey);
    parameters.ingameInterstitialAdUnitId = get(kIngameKey);
    parameters.rewardedVideoAdUnitId = get(kVideoKey);
    parameters.ageTagConfigUrl = get(kAgeTagUrlKey);
    parameters.applicationContentRating = get(kRatingKey);
  } catch (const MissingParameterError& error) {
    // Without its ids the ads library cannot run; the game starts without ads.
    Log::Error(std::string(Tag) + "Project parameter \"" + error.Key() +
               "\" is missing; the game starts without ads");
    startedWithoutAds_ = true;
    StartWithoutAds();
    return;
  }
  // The base class then holds back its first ad requests until StartDelayedRequests is called.
  parameters.delayInitialRequests = true;
  parameters.logsEnabled = false;
  parameters.debugAdsEnabled = false;
  parameters.isConnected = &AdManager::CheckConnection;
  AdManagerBase::Init(std::move(parameters));
  events.RewardedVideoReceivedRewardEvent.Add(this, &AdManager::HandleVideoAdReceived);
  events.RewardedVideoReceivedRewardEvent.Add(this, &AdManager::RewardVideoSuccess);
  events.RewardedVideoReceiveRewardFailedEvent.Add(this, &AdManager::RewardVideoFail);
  initialized = true;
}

bool AdManager::CheckConnection() {
  return engine::Reachability::Current() != engine::NetworkReachability::NotReachable;
}

void AdManager::MarkSceneLoaded() {
  waitedTime_ = 0.0f;
  // A wait still running from an earlier call is stopped first; two of them would both add to
  // waitedTime_ and the limit would come twice as fast.
  StopRoutine("WaitForInterstitialLoad");
  StartRoutine("WaitForInterstitialLoad", WaitForInterstitialLoad());
}

engine::Routine AdManager::WaitForInterstitialLoad() {
  while (!IsReady()) {
    waitedTime_ += engine::Time::DeltaTime();
    co_await engine::NextFrame();
  }
}

// The time limit must be exceeded, not just met: with snrTime 5 and frames of 0.5 seconds, ten
// frames give 5.0 and still wait, and the eleventh gives 5.5 and releases the game.
bool AdManager::IsReady() const { return !AdsEnabled() || waitedTime_ > snrTime || CanShowEntryInterstitial(); }

bool AdManager::CanShowEntry() const {
  const bool canShow = CanShowEntryInterstitial();
  Log::Info(std::string(Tag) + "CanShowEntry :" + FlagText(AdsEnabled()) + " " + FlagText(canShow));
  return AdsEnabled() && canShow;
}

bool AdManager::TryShowEntry() { return CanShowEntry() && TryShowEntryInterstitial(); }

// Finished games are counted under "gameplay_exit", while showing asks for "game_exit", so the two
// names are not interchangeable.
void AdManager::GameFinished() { IncrementCountersForTrigger(ExitCounterTriggerName, 1); }

bool AdManager::CanShowIngame() const { return CanShowInGameInterstitial(ExitShowTriggerName); }

bool AdManager::TryShowIngame() {
  Log::Info(std::string(Tag) + "Try show Ingame " + FlagText(CanShowIngame()));
  if (!CanShowIngame()) {
    Log::Info(std::string(Tag) + "Cant Show Ads");
    return false;
  }
  // Passing the check does not settle it; the caller gets the result of the show call itself.
  const bool shown = ShowInGameInterstitial(ExitShowTriggerName);
  Log::Info(std::string(Tag) + "try show game interstitial - " + FlagText(shown));
  return shown;
}

bool AdManager::CanShowRewardAd() const {
  const bool ready = IsRewardedVideoReady();
  Log::Info(std::string(Tag) + "CanShowRewardAd: " + FlagText(ready));
  return ready;
}

void AdManager::TryShowRewardAd() {
  // Nothing is returned to the caller: the outcome arrives later through the reward events.
  if (CanShowRewardAd()) ShowRewardedVideo();
}

void AdManager::RewardVideoSuccess() { Log::Info(std::string(Tag) + "VideoAdFinishedEvent True"); }
void AdManager::RewardVideoFail() { Log::Info(std::string(Tag) + "VideoAdFinishedEvent False"); }
void AdManager::HandleVideoAdReceived() { Log::Info(std::string(Tag) + "VideoAdReceived"); }

// Mirrors the three Add calls in InitWith; a handler added there needs its Remove here.
void AdManager::OnDestroy() {
  events.RewardedVideoReceivedRewardEvent.Remove(this, &AdManager::HandleVideoAdReceived);
  events.RewardedVideoReceivedRewardEvent.Remove(this, &AdManager::RewardVideoSuccess);
  events.RewardedVideoReceiveRewardFailedEvent.Remove(this, &AdManager::RewardVideoFail);
}
