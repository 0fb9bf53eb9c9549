/*
 * Runs the AdMob placements as one persistent scene component that Instance() creates on demand.
 * Init binds the interstitial and rewarded wrappers to their unit ids and hooks this class's
 * handlers to their events; the banner is bound later, in LoadBanner, from the id Init stored. SDK
 * callbacks queue closures, Update runs them, they raise the wrappers' events, and the handlers
 * here log and pass the news on through the public events. A placement with an empty id stays
 * unbound, so its loads and shows do nothing.
 */
#include "ads/admob/admob_manager.h"

#include "platform/base/global_state.h"
#include "platform/base/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/scene/world.h"

using engine::Log;

namespace {

engine::Ref<AdMobManager> instance;
bool applicationIsQuiting = false;

const char* FlagText(bool flag) { return flag ? "True" : "False"; }

// Puts both globals back to their start values, so that Instance() can make a backend again after
// an earlier one was destroyed.
const engine::GlobalState::SignUp reset([] {
  instance.Reset();
  applicationIsQuiting = false;
});

}  // namespace

AdMobManager* AdMobManager::Instance() {
  // The quitting flag stops a late call during shutdown from making a new object once the old one
  // is destroyed.
  if (!instance && !applicationIsQuiting) {
    engine::GameObject* object = engine::World::Get().CreateObject("AdMobManager");
    object->SetPersistent();
    instance = object->AddComponent<AdMobManager>();
  }
  return instance.Get();
}

void AdMobManager::OnDestroy() { applicationIsQuiting = true; }

void AdMobManager::Init(const std::string& appId, const std::string& entryId,
                        const std::string& ingameId, const std::string& rewardedId,
                        const std::string& bannerId) {
  bannerAdUnitId_ = bannerId;
  engine::AdSdk::Shared().Initialize(appId);
  // Fresh wrappers: the old ones, and the handlers on them, go with them.
  entryInterstitial_ = std::make_shared<InterstitialAdWrapper>();
  ingameInterstitial_ = std::make_shared<InterstitialAdWrapper>();
  // Replacing the rewarded wrapper must come before CreateRewardedPlacement: the old wrapper's
  // destructor clears the callbacks on the SDK's one shared video and would otherwise wipe those
  // just set for the new wrapper.
  rewardedVideo_ = std::make_shared<RewardedVideoWrapper>();
  Log::Info(std::string(Tag) + "Initializing admob base with entryId: " + entryId +
            ", ingameId: " + ingameId + ", bannerId: " + bannerId);
  CreateInterstitialPlacement(*entryInterstitial_, entryId);
  CreateInterstitialPlacement(*ingameInterstitial_, ingameId);
  CreateRewardedPlacement(rewardedId);
  Log::Info(std::string(Tag) + "Initialized");
}

namespace {

// True for an empty id, after a warning; the caller then skips Create and the wrapper stays
// unbound.
bool DisabledPlacement(const std::string& id) {
  if (!id.empty()) return false;
  Log::Warning(std::string(AdMobManager::Tag) +
               "Ad id cant be null or empty, placement will be disabled");
  return true;
}

}  // namespace

void AdMobManager::CreateInterstitialPlacement(InterstitialAdWrapper& wrapper, const std::string& id) {
  if (DisabledPlacement(id)) return;
  wrapper.Create(id, pendingActionQueue_, engine::AdSdk::Shared());
  // Handlers added after Create miss nothing, because the SDK's callbacks only queue closures,
  // which run in a later Update.
  wrapper.AdLoadSuccessEvent.Add(this, &AdMobManager::InterstitialLoaded);
  wrapper.AdLoadFailEvent.Add(this, &AdMobManager::InterstitialLoadFail);
  wrapper.AdClosedEvent.Add(this, &AdMobManager::InterstitialClosed);
}

void AdMobManager::CreateRewardedPlacement(const std::string& id) {
  if (DisabledPlacement(id)) return;
  rewardedVideo_->Create(id, pendingActionQueue_, engine::AdSdk::Shared());
  rewardedVideo_->AdLoadSuccessEvent.Add(this, &AdMobManager::RewardedVideoLoaded);
  rewardedVideo_->AdLoadFailEvent.Add(this, &AdMobManager::RewardedVideoLoadFail);
  rewardedVideo_->AdClosedEvent.Add(this, &AdMobManager::RewardedVideoClosed);
}

// Needs Init first for the unit id. The wrapper binds on the first call with an id; later calls
// reach Create again, which only warns. Load does nothing if the ad is loaded or on its way, but
// the last step still makes a hidden banner visible.
void AdMobManager::LoadBanner() {
  if (!DisabledPlacement(bannerAdUnitId_)) {
    banner_->Create(bannerAdUnitId_, engine::AdSize{320, 50}, engine::AdPosition::Bottom,
                    pendingActionQueue_, engine::AdSdk::Shared());
  }
  banner_->LoadSuccessEvent.Add(this, &AdMobManager::BannerLoaded);
  banner_->ClosedEvent.Add(this, &AdMobManager::BannerHide);
  banner_->LoadFailEvent.Add(this, &AdMobManager::BannerLoadFailed);
  Request("Requesting banner: ", banner_->Id());
  banner_->Load();
  SetBannerVisibility(true);
}

void AdMobManager::SetBannerVisibility(bool visible) { banner_->SetVisibility(visible); }

void AdMobManager::DestroyBanner() {
  banner_->LoadSuccessEvent.Remove(this, &AdMobManager::BannerLoaded);
  banner_->ClosedEvent.Remove(this, &AdMobManager::BannerHide);
  banner_->LoadFailEvent.Remove(this, &AdMobManager::BannerLoadFailed);
}

void AdMobManager::Request(const char* what, const std::string& id) {
  Log::Info(std::string(Tag) + what + id);
}

void AdMobManager::CacheEntryInterstitial() {
  Request("Requesting entry interstitial: ", entryInterstitial_->Id());
  entryInterstitial_->Load();
}

void AdMobManager::CacheInGameIntestitial() {
  Request("Requesting ingame interstitial: ", ingameInterstitial_->Id());
  ingameInterstitial_->Load();
}

void AdMobManager::RequestRewardedVideo() {
  Request("Requesting reward video: ", rewardedVideo_->Id());
  rewardedVideo_->Load();
}

// Runs queued closures until the queue gives none, including those queued meanwhile. The rewarded
// pairing comes after the drain, so the closed event it queues is raised in the next frame's
// drain.
void AdMobManager::Update() {
  while (std::optional<AdAction> action = pendingActionQueue_->DequeueNonBlocking()) (*action)();
  rewardedVideo_->Update();
}

// Serves both interstitials; listeners get no id, so the event does not tell which one loaded.
void AdMobManager::InterstitialLoaded(const std::string& id) {
  Log::Info(std::string(Tag) + "Interstitial ad load success: " + id);
  engine::Fire(events.onInterstitialReceivedEvent);
}

void AdMobManager::InterstitialLoadFail(const std::string& id, const std::string& message) {
  Log::Info(std::string(Tag) + "Ad load failure: " + message);
  engine::Fire(events.onInterstitialReceiveFailedEvent);
}

void AdMobManager::InterstitialClosed(const std::string& id) {
  Log::Info(std::string(Tag) + "Ad closed: " + id);
  // The closed event brings only the unit id, so the placement is found by comparing ids, the
  // in-game one first.
  if (ingameInterstitial_->Id() == id) {
    ingameInterstitial_->wasUsed = true;
  } else if (entryInterstitial_->Id() == id) {
    entryInterstitial_->wasUsed = true;
  }
  engine::Fire(events.onInterstitialDismissedEvent);
}

void AdMobManager::RewardedVideoLoaded(const std::string& id) {
  Log::Info(std::string(Tag) + "Rewarded video load success: " + id);
  engine::Fire(events.onRewardedVideoReceivedEvent);
}

void AdMobManager::RewardedVideoLoadFail(const std::string& id, const std::string& message) {
  Log::Info(std::string(Tag) + "Rewarded video load failure: " + message);
  engine::Fire(events.onRewardedVideoReceiveFailedEvent);
}

void AdMobManager::RewardedVideoClosed(const std::string& id, bool rewardEarned) {
  Log::Info(std::string(Tag) + "Rewarded video closed: " + id + " rewardEarned: " +
            FlagText(rewardEarned) + "\n" + rewardedVideo_->GetDebugInfo());
  // Exactly one of the two reward results is raised, and before the dismissal, so a listener to
  // the dismissal can already know the outcome.
  engine::Fire(rewardEarned ? events.onRewardedVideoReceivedRewardEvent
                            : events.onRewardedVideoFailedReceiveRewardEvent);
  engine::Fire(events.onRewardedVideoDismissedEvent);
}

void AdMobManager::BannerLoaded(const std::string& id) {
  Log::Info(std::string(Tag) + "Banner ad load success: " + id);
  engine::Fire(events.onBannerReceivedEvent);
}

void AdMobManager::BannerHide(const std::string& id) {
  Log::Info(std::string(Tag) + "Banner hide: " + id);
  engine::Fire(onBannerHideEvent);
}

void AdMobManager::BannerLoadFailed(const std::string& id, const std::string& message) {
  Log::Info(std::string(Tag) + "Banner ad load failed: " + id);
  engine::Fire(events.onBannerReceiveFailedEvent);
}
