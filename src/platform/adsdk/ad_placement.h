#pragma once
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/adsdk/ad_sdk_core.h"
#include "platform/adsdk/ad_types.h"

namespace engine {

// The state and callbacks of one ad object of the stand-in. Main-thread calls and the SDK thread
// meet under its lock; callbacks run on the SDK thread with no lock held.
class AdPlacement : public std::enable_shared_from_this<AdPlacement> {
 public:
  AdPlacement(std::shared_ptr<AdSdkCore> core, AdFormat format);

  void SetCallbacks(AdCallbacks callbacks);
  void Load(const std::string& adUnitId, const AdRequest& request);
  bool IsLoaded() const;
  // Raises opening and hands the loaded ad to the presenter; its close raises the format's
  // callbacks. False (logged) when no ad is loaded.
  bool Show();
  // No callback runs after this returns (unless called from a callback).
  void Destroy();

 private:
  enum class Event { Opening, Closed, Rewarded };

  void Answer(const AdLoadScript& load);
  void Closed(const std::string& adUnitId);
  void Raise(Event event, std::chrono::milliseconds delay = std::chrono::milliseconds(0));

  std::shared_ptr<AdSdkCore> core_;
  AdFormat format_;
  uint64_t owner_;

  mutable std::mutex mutex_;
  AdCallbacks callbacks_;
  std::string adUnitId_;
  bool loaded_ = false;
  bool destroyed_ = false;
  std::shared_ptr<AdPresentation> presentation_;
};

}  // namespace engine
