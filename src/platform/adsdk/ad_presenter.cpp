/*
 * Connects a shown ad to its one close action, which Close takes, Withdraw discards and IsOpen
 * tests for. The headless presenter uses the same path, by scheduling its close on the SDK's
 * callback thread.
 */
#include "platform/adsdk/ad_presenter.h"

#include "platform/adsdk/callback_dispatcher.h"
#include "platform/base/log.h"

namespace engine {

AdPresentation::AdPresentation(std::weak_ptr<CallbackDispatcher> dispatcher, uint64_t owner,
                               std::function<void()> onClose)
    : dispatcher_(std::move(dispatcher)), owner_(owner), onClose_(std::move(onClose)) {}

bool AdPresentation::Close() {
  std::function<void()> close;
  {
    std::lock_guard lock(mutex_);
    // Swapped out under the lock, so of two racing closers only one gets the function; it then
    // runs unlocked.
    close.swap(onClose_);
  }
  if (!close) return false;
  close();
  return true;
}

void AdPresentation::Withdraw() {
  std::function<void()> dropped;
  std::lock_guard lock(mutex_);
  dropped.swap(onClose_);
}

bool AdPresentation::IsOpen() const {
  std::lock_guard lock(mutex_);
  return static_cast<bool>(onClose_);
}

void AdPresentation::CloseAfter(std::chrono::milliseconds delay,
                                std::shared_ptr<AdPresentation> self) {
  if (std::shared_ptr<CallbackDispatcher> dispatcher = dispatcher_.lock()) {
    // Capturing self keeps the presentation alive until the task runs or is cancelled with its
    // owner.
    dispatcher->Post(owner_, delay, [self] { self->Close(); });
  }
}

void HeadlessAdPresenter::Present(const TestAdView& ad, AdCloseHandle close) {
  Log::Info(Str("[AdSdk] Showing a test ", AdFormatName(ad.format), " for ", ad.adUnitId,
                " (no window: it closes by itself)"));
  close.CloseAfter(closeDelay_);
}

}  // namespace engine
