/*
 * Declares the banner wrapper, whose Create must run once before loading or showing has an effect;
 * until then the state queries return false.
 */
#pragma once
#include <atomic>
#include <memory>
#include <string>

#include "ads/admob/action_queue.h"
#include "platform/adsdk/ad_sdk.h"
#include "platform/events/event.h"

// A banner view of the ads SDK for one ad unit id. Once loaded it stays loaded for the run.
class BannerAdWrapper : public std::enable_shared_from_this<BannerAdWrapper> {
 public:
  static constexpr const char* Tag = "[AdMobBannerAdWrapper] ";

  engine::Event<const std::string&> LoadSuccessEvent;
  engine::Event<const std::string&, const std::string&> LoadFailEvent;
  engine::Event<const std::string&> ClosedEvent;

  ~BannerAdWrapper();

  void Create(const std::string& id, engine::AdSize size, engine::AdPosition position,
              std::shared_ptr<AdActionQueue> queue, engine::AdSdk& sdk);
  bool IsInitialized() const { return initialized_; }
  bool IsLoading() const;
  bool IsLoaded() const;
  const std::string& Id() const { return id_; }
  void Load();
  bool IsVisible() const { return initialized_ && visible_; }
  void SetVisibility(bool visible);

 private:
  // State shared with the SDK's callbacks, which hold it by shared pointer and may outlive the
  // wrapper.
  struct SdkSide {
    std::atomic<bool> isLoading{false};
    // Set by the loaded callback and never cleared, so Load requests nothing more after one
    // success.
    std::atomic<bool> isLoaded{false};
    std::shared_ptr<AdActionQueue> queue;
  };

  std::string id_;
  bool initialized_ = false;
  // Starts true, but IsVisible() also needs the wrapper to be bound.
  bool visible_ = true;
  std::shared_ptr<SdkSide> sdkSide_ = std::make_shared<SdkSide>();
  std::shared_ptr<engine::BannerView> placement_;
};
