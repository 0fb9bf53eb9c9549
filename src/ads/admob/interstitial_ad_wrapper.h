#pragma once
#include <atomic>
#include <memory>
#include <string>

#include "ads/admob/action_queue.h"
#include "platform/adsdk/ad_sdk.h"
#include "platform/events/event.h"

// One interstitial placement of the ads SDK bound to one ad unit id. The SDK's callbacks, on
// its own threads, only clear the loading flag and queue closures; the closures raise this
// wrapper's events on the main thread when the backend drains the queue.
class InterstitialAdWrapper : public std::enable_shared_from_this<InterstitialAdWrapper> {
 public:
  static constexpr const char* Tag = "[AdMobInterstitialAdWrapper] ";

  engine::Event<const std::string&> AdLoadSuccessEvent;
  engine::Event<const std::string&, const std::string&> AdLoadFailEvent;
  engine::Event<const std::string&> AdWillPlayEvent;
  engine::Event<const std::string&> AdClosedEvent;

  // Set by the backend when this placement's close was handled.
  bool wasUsed = false;

  ~InterstitialAdWrapper();

  // Binds once; a second call only warns. The wrapper must be owned by a shared pointer.
  void Create(const std::string& id, std::shared_ptr<AdActionQueue> queue, engine::AdSdk& sdk);
  bool IsInitialized() const { return initialized_; }
  bool IsLoading() const;
  bool IsLoaded() const;
  const std::string& Id() const { return id_; }
  // Ignored when unbound, loaded or already loading.
  void Load();
  // Starts the show of a loaded ad; false without one.
  bool TryShow();

 private:
  // What the SDK's threads may touch; kept alive by their callbacks.
  struct SdkSide {
    std::atomic<bool> isLoading{false};
    std::shared_ptr<AdActionQueue> queue;
  };

  std::string id_;
  bool initialized_ = false;
  std::shared_ptr<SdkSide> sdkSide_ = std::make_shared<SdkSide>();
  std::shared_ptr<engine::InterstitialAd> placement_;
};
