/*
 * Carries one ad object from load through show to close. Load asks the core how to reply and posts
 * Answer to the dispatcher; Show spends the filled ad on a presentation, whose close comes back
 * through Closed and is turned into events by Raise. Tasks are posted under owner_, which lets
 * Destroy cancel them together. Changing state is guarded by mutex_, and callbacks run after it is
 * released.
 */
#include "platform/adsdk/ad_placement.h"

#include "platform/base/log.h"

namespace engine {

AdPlacement::AdPlacement(std::shared_ptr<AdSdkCore> core, AdFormat format)
    : core_(std::move(core)), format_(format), owner_(core_->NewOwner()) {}

void AdPlacement::SetCallbacks(AdCallbacks callbacks) {
  // Declared before the lock, so the replaced callbacks and their captures are destroyed after the
  // mutex is released.
  AdCallbacks old;
  std::lock_guard lock(mutex_);
  old = std::exchange(callbacks_, std::move(callbacks));
}

void AdPlacement::Load(const std::string& adUnitId, const AdRequest& request) {
  {
    std::lock_guard lock(mutex_);
    if (destroyed_) {
      Log::Warning(Str("[AdSdk] Load of a destroyed ", AdFormatName(format_), " (", adUnitId, ")"));
      return;
    }
    adUnitId_ = adUnitId;
  }
  if (!core_->IsInitialized()) {
    Log::Warning(Str("[AdSdk] Loading ", adUnitId, " before the SDK was initialised"));
  }
  const AdSdkCore::LoadReply reply = core_->TakeLoad(format_, adUnitId, request);
  if (reply.load.outcome == AdLoadOutcome::NeverAnswer) return;
  core_->Dispatcher()->Post(owner_, reply.latency,
                            [self = shared_from_this(), load = reply.load] { self->Answer(load); });
}

bool AdPlacement::IsLoaded() const {
  std::lock_guard lock(mutex_);
  return loaded_;
}

void AdPlacement::Answer(const AdLoadScript& load) {
  AdCallbacks callbacks;
  {
    std::lock_guard lock(mutex_);
    if (destroyed_) return;
    // A failed load leaves loaded_ alone, so an earlier fill can still be shown.
    if (load.outcome == AdLoadOutcome::Fill) loaded_ = true;
    callbacks = callbacks_;
  }
  if (load.outcome == AdLoadOutcome::Fill) {
    if (callbacks.onLoaded) callbacks.onLoaded();
  } else if (callbacks.onFailedToLoad) {
    callbacks.onFailedToLoad(load.outcome == AdLoadOutcome::FailWithMessage
                                 ? std::optional<std::string>(load.message)
                                 : std::nullopt);
  }
}

bool AdPlacement::Show() {
  std::string adUnitId;
  std::shared_ptr<AdPresentation> presentation;
  {
    std::lock_guard lock(mutex_);
    if (!loaded_ || destroyed_) {
      Log::Warning(
          Str("[AdSdk] Show of ", AdFormatName(format_), " ", adUnitId_, " with no ad loaded"));
      return false;
    }
    loaded_ = false;
    adUnitId = adUnitId_;
    // The close holds a weak reference because presentation_ is owned here and a strong one would
    // form a cycle. It keeps its own ad unit id, since a Load during the show may change
    // adUnitId_.
    presentation = std::make_shared<AdPresentation>(core_->Dispatcher(), owner_,
                                                    [weak = weak_from_this(), adUnitId] {
                                                      if (auto self = weak.lock())
                                                        self->Closed(adUnitId);
                                                    });
    if (presentation_) presentation_->Withdraw();
    presentation_ = presentation;
  }
  // Queued before Present, which may close the ad at once, so opening is delivered ahead of the
  // close events.
  Raise(Event::Opening);
  core_->Presenter()->Present(
      {format_, adUnitId, Str("Test ", AdFormatName(format_), "\nAd unit: ", adUnitId)},
      AdCloseHandle(presentation));
  return true;
}

void AdPlacement::Closed(const std::string& adUnitId) {
  if (format_ != AdFormat::RewardedVideo) {
    Raise(Event::Closed);
    return;
  }
  switch (core_->RewardedShow(adUnitId)) {
    case RewardedShowOutcome::RewardThenClose:
      Raise(Event::Rewarded);
      Raise(Event::Closed);
      break;
    case RewardedShowOutcome::CloseOnly: Raise(Event::Closed); break;
    case RewardedShowOutcome::RewardOnly: Raise(Event::Rewarded); break;
    case RewardedShowOutcome::LateReward:
      // With lateRewardDelay at 500 ms, a close at 2000 ms queues Closed for 2000 and Rewarded for
      // 2500.
      Raise(Event::Closed);
      Raise(Event::Rewarded, core_->Settings().lateRewardDelay);
      break;
    case RewardedShowOutcome::CloseTwice:
      Raise(Event::Rewarded);
      Raise(Event::Closed);
      Raise(Event::Closed);
      break;
  }
}

void AdPlacement::Raise(Event event, std::chrono::milliseconds delay) {
  core_->Dispatcher()->Post(owner_, delay, [self = shared_from_this(), event] {
    // The callback is picked when the event is delivered, so a later SetCallbacks applies to
    // events already queued.
    std::function<void()> callback;
    {
      std::lock_guard lock(self->mutex_);
      if (self->destroyed_) return;
      switch (event) {
        case Event::Opening: callback = self->callbacks_.onOpening; break;
        case Event::Closed: callback = self->callbacks_.onClosed; break;
        case Event::Rewarded: callback = self->callbacks_.onRewarded; break;
      }
    }
    if (callback) callback();
  });
}

void AdPlacement::Destroy() {
  AdCallbacks dropped;
  std::shared_ptr<AdPresentation> presentation;
  {
    std::lock_guard lock(mutex_);
    if (destroyed_) return;
    destroyed_ = true;
    loaded_ = false;
    dropped = std::move(callbacks_);
    callbacks_ = {};
    presentation = std::move(presentation_);
  }
  if (presentation) presentation->Withdraw();
  // Cancel waits for a running task of this owner unless called on the dispatcher thread. That
  // task may need mutex_, so holding it here could deadlock.
  core_->Dispatcher()->Cancel(owner_);
}

}  // namespace engine
