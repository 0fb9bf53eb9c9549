#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "platform/adsdk/ad_types.h"

namespace engine {

class CallbackDispatcher;

// The full-screen test ad that the stand-in shows.
struct TestAdView {
  AdFormat format = AdFormat::Interstitial;
  std::string adUnitId;
  // "Test interstitial\nAd unit: ..." or "Test rewarded video\nAd unit: ...".
  std::string text;
};

// Shared between a shown ad and whoever closes it.
class AdPresentation {
 public:
  AdPresentation(std::weak_ptr<CallbackDispatcher> dispatcher, uint64_t owner,
                 std::function<void()> onClose);

  // Runs the close once; false when it already ran or the ad was withdrawn.
  bool Close();
  // The ad was destroyed or the SDK shut down: closing does nothing any more.
  void Withdraw();
  bool IsOpen() const;
  void CloseAfter(std::chrono::milliseconds delay, std::shared_ptr<AdPresentation> self);

 private:
  std::weak_ptr<CallbackDispatcher> dispatcher_;
  uint64_t owner_;
  mutable std::mutex mutex_;
  std::function<void()> onClose_;
};

// Lets a presenter close the ad it shows, from any thread, at most once.
class AdCloseHandle {
 public:
  explicit AdCloseHandle(std::shared_ptr<AdPresentation> presentation)
      : presentation_(std::move(presentation)) {}

  // The player closed the ad. Later calls, and calls after the ad was destroyed, do nothing.
  void Close() const { presentation_->Close(); }
  // Closes it from the SDK's thread after `delay`.
  void CloseAfter(std::chrono::milliseconds delay) const {
    presentation_->CloseAfter(delay, presentation_);
  }
  // False once closed or withdrawn: a presenter stops drawing the ad then.
  bool IsOpen() const { return presentation_->IsOpen(); }

 private:
  std::shared_ptr<AdPresentation> presentation_;
};

// Puts a shown test ad on the screen. Present is called on the thread that called Show (the main
// thread); the presenter closes the ad through the handle when the player closes it. The
// renderer gives one that draws the ad with a close button in the window.
class AdPresenter {
 public:
  virtual ~AdPresenter() = default;
  virtual void Present(const TestAdView& ad, AdCloseHandle close) = 0;
};

// With no window: the ad closes by itself after a short delay.
class HeadlessAdPresenter final : public AdPresenter {
 public:
  explicit HeadlessAdPresenter(std::chrono::milliseconds closeDelay) : closeDelay_(closeDelay) {}
  void Present(const TestAdView& ad, AdCloseHandle close) override;

 private:
  std::chrono::milliseconds closeDelay_;
};

}  // namespace engine
