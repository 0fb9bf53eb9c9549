/*
 * Holds what the ad objects of one SDK share and decides how each load and rewarded show turns
 * out. Script stores the answers for an ad unit, TakeLoad consumes them in order, and RewardedShow
 * reads the show outcome. State that changes after construction is guarded by mutex_, and Requests
 * and Presenter return copies so that callers work without the lock.
 */
#include "platform/adsdk/ad_sdk_core.h"

#include <algorithm>

namespace engine {

AdSdkCore::AdSdkCore(AdSdkSettings settings)
    : settings_(settings),
      dispatcher_(std::make_shared<CallbackDispatcher>()),
      presenter_(std::make_shared<HeadlessAdPresenter>(settings.headlessCloseDelay)) {}

void AdSdkCore::SetAppId(std::string appId) {
  std::lock_guard lock(mutex_);
  appId_ = std::move(appId);
}

bool AdSdkCore::IsInitialized() const {
  std::lock_guard lock(mutex_);
  return !appId_.empty();
}

void AdSdkCore::Script(const std::string& adUnitId, AdUnitScript script) {
  // TakeLoad indexes with size() - 1, which would wrap around on an empty list.
  if (script.loads.empty()) script.loads.push_back(AdLoadScript{});
  std::lock_guard lock(mutex_);
  scripts_[adUnitId] = std::move(script);
  loadsTaken_[adUnitId] = 0;
}

AdSdkCore::LoadReply AdSdkCore::TakeLoad(AdFormat format, const std::string& adUnitId,
                                         const AdRequest& request) {
  std::lock_guard lock(mutex_);
  requests_.push_back({format, adUnitId, request});
  auto script = scripts_.find(adUnitId);
  if (script == scripts_.end()) return {AdLoadScript{}, settings_.defaultLatency};
  const std::vector<AdLoadScript>& loads = script->second.loads;
  size_t& taken = loadsTaken_[adUnitId];
  // With two entries, loads use index 0, then 1, then min(2, 1) = 1 from there on.
  const AdLoadScript load = loads[std::min(taken, loads.size() - 1)];
  ++taken;
  return {load, script->second.latency};
}

RewardedShowOutcome AdSdkCore::RewardedShow(const std::string& adUnitId) const {
  std::lock_guard lock(mutex_);
  auto script = scripts_.find(adUnitId);
  return script == scripts_.end() ? RewardedShowOutcome::RewardThenClose
                                  : script->second.rewardedShow;
}

std::vector<RecordedAdRequest> AdSdkCore::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

void AdSdkCore::SetPresenter(std::shared_ptr<AdPresenter> presenter) {
  std::lock_guard lock(mutex_);
  presenter_ = presenter ? std::move(presenter)
                         : std::make_shared<HeadlessAdPresenter>(settings_.headlessCloseDelay);
}

std::shared_ptr<AdPresenter> AdSdkCore::Presenter() const {
  std::lock_guard lock(mutex_);
  // The shared reference keeps the presenter alive during Present even if another replaces it
  // meanwhile.
  return presenter_;
}

}  // namespace engine
