#pragma once
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/adsdk/ad_presenter.h"
#include "platform/adsdk/ad_script.h"
#include "platform/adsdk/ad_sdk_settings.h"
#include "platform/adsdk/callback_dispatcher.h"

namespace engine {

// What every ad object of one SDK instance shares: the callback thread, the scripts, the record
// of requests and the presenter. Any thread may use it.
class AdSdkCore {
 public:
  explicit AdSdkCore(AdSdkSettings settings);

  const AdSdkSettings& Settings() const { return settings_; }
  const std::shared_ptr<CallbackDispatcher>& Dispatcher() const { return dispatcher_; }
  uint64_t NewOwner() { return nextOwner_++; }

  void SetAppId(std::string appId);
  bool IsInitialized() const;

  void Script(const std::string& adUnitId, AdUnitScript script);
  struct LoadReply {
    AdLoadScript load;
    std::chrono::milliseconds latency;
  };
  // Records the request and says how to answer it (using up one scripted load).
  LoadReply TakeLoad(AdFormat format, const std::string& adUnitId, const AdRequest& request);
  RewardedShowOutcome RewardedShow(const std::string& adUnitId) const;
  std::vector<RecordedAdRequest> Requests() const;

  void SetPresenter(std::shared_ptr<AdPresenter> presenter);
  std::shared_ptr<AdPresenter> Presenter() const;

 private:
  AdSdkSettings settings_;
  std::shared_ptr<CallbackDispatcher> dispatcher_;
  std::atomic<uint64_t> nextOwner_{1};

  mutable std::mutex mutex_;
  std::string appId_;
  std::map<std::string, AdUnitScript> scripts_;
  std::map<std::string, size_t> loadsTaken_;
  std::vector<RecordedAdRequest> requests_;
  std::shared_ptr<AdPresenter> presenter_;
};

}  // namespace engine
