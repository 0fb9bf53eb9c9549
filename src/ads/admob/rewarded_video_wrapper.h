#pragma once
#include <atomic>
#include <memory>
#include <string>

#include "ads/admob/action_queue.h"
#include "platform/adsdk/ad_sdk.h"
#include "platform/events/event.h"

// The SDK's shared rewarded video bound to one ad unit id. The SDK reports the reward and the
// close as separate callbacks, in either order, one of them missing or repeated; the per-frame
// pairing step turns each show into exactly one closed event that says whether it was earned.
class RewardedVideoWrapper : public std::enable_shared_from_this<RewardedVideoWrapper> {
 public:
  static constexpr const char* Tag = "[AdMobRewardedVideoWrapper] ";
  static constexpr int FramesToWaitForEvents = 6;

  engine::Event<const std::string&> AdLoadSuccessEvent;
  engine::Event<const std::string&, const std::string&> AdLoadFailEvent;
  engine::Event<const std::string&> AdWillPlayEvent;
  engine::Event<const std::string&, bool> AdClosedEvent;

  ~RewardedVideoWrapper();

  // Binds once; a second call only warns. The wrapper must be owned by a shared pointer.
  void Create(const std::string& id, std::shared_ptr<AdActionQueue> queue, engine::AdSdk& sdk);
  bool IsInitialized() const { return initialized_; }
  bool IsLoading() const;
  bool IsLoaded() const;
  const std::string& Id() const { return id_; }
  void Load();
  // Arms the pairing and starts the show of a loaded video; false without one.
  bool TryShow();
  // Once a frame on the main thread, after the queue was drained.
  void Update();
  std::string GetDebugInfo() const;

 private:
  struct SdkSide {
    std::atomic<bool> isLoading{false};
    std::atomic<bool> hasRewarded{false};
    std::atomic<bool> receivedRewardEvent{false};
    std::atomic<bool> receivedClosedEvent{false};
    std::shared_ptr<AdActionQueue> queue;
  };

  std::string id_;
  bool initialized_ = false;
  bool waitingForEvents_ = false;
  int waitedFrames_ = 0;
  std::shared_ptr<SdkSide> sdkSide_ = std::make_shared<SdkSide>();
  std::shared_ptr<engine::RewardedVideoAd> placement_;
};
