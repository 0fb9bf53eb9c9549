/*
 * Fronts the shared core with one object that creates ads and takes scripts, and keeps one lazily
 * made instance for the game. Each ad object it makes holds the core too, so the core can outlive
 * this object. Settings are copied into the core at construction, so new ones need a new instance.
 */
#include "platform/adsdk/ad_sdk.h"

#include "platform/adsdk/ad_sdk_core.h"
#include "platform/base/global_state.h"
#include "platform/base/log.h"

namespace engine {
namespace {

// A function-local static is built on first use, so it does not depend on initialisation order
// between source files.
std::unique_ptr<AdSdk>& SharedSdk() {
  static std::unique_ptr<AdSdk> sdk;
  return sdk;
}

AdSdkSettings& SharedSettings() {
  static AdSdkSettings settings;
  return settings;
}

// Its thread is joined before any object its callbacks belong to goes.
const GlobalState::SignUp reset([] { AdSdk::ResetShared(); }, GlobalState::Stage::Objects);

}  // namespace

AdSdk::AdSdk(AdSdkSettings settings)
    : core_(std::make_shared<AdSdkCore>(settings)),
      rewardedVideo_(std::make_shared<RewardedVideoAd>(core_)) {}

// Stopping is explicit because surviving ads may keep the core, and so its dispatcher, alive.
AdSdk::~AdSdk() { core_->Dispatcher()->Stop(); }

void AdSdk::Initialize(const std::string& appId) {
  Log::Info(Str("[AdSdk] Initialized with app id ", appId, " (desktop stand-in)"));
  core_->SetAppId(appId);
}

bool AdSdk::IsInitialized() const { return core_->IsInitialized(); }

std::shared_ptr<InterstitialAd> AdSdk::CreateInterstitial(const std::string& adUnitId) {
  return std::make_shared<InterstitialAd>(core_, adUnitId);
}

std::shared_ptr<BannerView> AdSdk::CreateBanner(const std::string& adUnitId, AdSize size,
                                                AdPosition position) {
  return std::make_shared<BannerView>(core_, adUnitId, size, position);
}

std::shared_ptr<RewardedVideoAd> AdSdk::RewardedVideo() { return rewardedVideo_; }

void AdSdk::Script(const std::string& adUnitId, AdUnitScript script) {
  core_->Script(adUnitId, std::move(script));
}

std::vector<RecordedAdRequest> AdSdk::Requests() const { return core_->Requests(); }

void AdSdk::SetPresenter(std::shared_ptr<AdPresenter> presenter) {
  core_->SetPresenter(std::move(presenter));
}

AdSdk& AdSdk::Shared() {
  std::unique_ptr<AdSdk>& sdk = SharedSdk();
  if (!sdk) sdk = std::make_unique<AdSdk>(SharedSettings());
  return *sdk;
}

void AdSdk::ResetShared() {
  SharedSdk().reset();
  SharedSettings() = {};
}

void AdSdk::ResetShared(AdSdkSettings settings) {
  // The old instance goes first; the next Shared() call builds one from the settings stored here.
  SharedSdk().reset();
  SharedSettings() = settings;
}

}  // namespace engine
