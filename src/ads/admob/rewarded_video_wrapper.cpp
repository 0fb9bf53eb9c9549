/*
 * Loads and shows the SDK's shared rewarded video and joins its reward and close callbacks into
 * one closed event. Load results go straight into the queue, but reward and close only set atomic
 * flags. TryShow clears those flags and arms the pairing, Update watches them each frame, and once
 * it decides, it queues AdClosedEvent with the result.
 */
#include "ads/admob/rewarded_video_wrapper.h"

#include "ads/admob/ad_request_tags.h"
#include "ads/admob/raise_later.h"
#include "platform/base/log.h"

namespace {

constexpr AdRequestLines kRequestLines{
    "[AdMobRewardedVideoWrapper] Rewarded request with maxAdContentRating: ",
    "[AdMobRewardedVideoWrapper] Rewarded request with TagForChildDirectedTreatment: ",
    "[AdMobRewardedVideoWrapper] Rewarded request with tag_for_under_age_of_consent: true"};

constexpr auto kRelease = std::memory_order_release;
constexpr auto kAcquire = std::memory_order_acquire;

}  // namespace

RewardedVideoWrapper::~RewardedVideoWrapper() {
  // The SDK's object is shared and outlives us: it must stop calling into our closures' owner.
  if (placement_) placement_->SetCallbacks({});
}

void RewardedVideoWrapper::Create(const std::string& id, std::shared_ptr<AdActionQueue> queue,
                                  engine::AdSdk& sdk) {
  if (initialized_) {
    engine::Log::Warning("Rewarded video wrapper: " + id_ + " is already initialized!");
    return;
  }
  id_ = id;
  sdkSide_->queue = std::move(queue);
  // The shared video is fetched without a unit id, so Load passes id_ with each request.
  placement_ = sdk.RewardedVideo();

  std::weak_ptr<RewardedVideoWrapper> weak = weak_from_this();
  std::shared_ptr<SdkSide> side = sdkSide_;
  auto raise = [weak](auto event, auto... args) { return RaiseLater(weak, event, args...); };
  engine::AdCallbacks callbacks;
  callbacks.onLoaded = [side, raise, id] {
    side->isLoading.store(false, kRelease);
    side->queue->Enqueue(raise(&RewardedVideoWrapper::AdLoadSuccessEvent, id));
  };
  callbacks.onFailedToLoad = [side, raise, id](const std::optional<std::string>& message) {
    side->isLoading.store(false, kRelease);
    side->queue->Enqueue(
        raise(&RewardedVideoWrapper::AdLoadFailEvent, id, message.value_or("nullmessage")));
  };
  callbacks.onOpening = [side, raise, id] {
    side->queue->Enqueue(raise(&RewardedVideoWrapper::AdWillPlayEvent, id));
  };
  callbacks.onClosed = [side] { side->receivedClosedEvent.store(true, kRelease); };
  callbacks.onRewarded = [side] {
    // Stored before receivedRewardEvent with release order, so an Update that sees the reward
    // event also sees hasRewarded true.
    side->hasRewarded.store(true, kRelease);
    side->receivedRewardEvent.store(true, kRelease);
  };
  placement_->SetCallbacks(std::move(callbacks));
  initialized_ = true;
}

bool RewardedVideoWrapper::IsLoading() const {
  return initialized_ && sdkSide_->isLoading.load(kAcquire);
}

bool RewardedVideoWrapper::IsLoaded() const { return initialized_ && placement_->IsLoaded(); }

void RewardedVideoWrapper::Load() {
  if (!initialized_ || IsLoaded() || IsLoading()) return;
  sdkSide_->isLoading.store(true, kRelease);
  placement_->LoadAd(BuildTaggedAdRequest(kRequestLines), id_);
}

bool RewardedVideoWrapper::TryShow() {
  if (!IsLoaded()) return false;
  // Cleared before Show, so that leftovers from an earlier show do not count and no signal of this
  // one is wiped.
  sdkSide_->hasRewarded.store(false, kRelease);
  sdkSide_->receivedRewardEvent.store(false, kRelease);
  sdkSide_->receivedClosedEvent.store(false, kRelease);
  waitingForEvents_ = true;
  waitedFrames_ = 0;
  placement_->Show();
  return true;
}

void RewardedVideoWrapper::Update() {
  if (!waitingForEvents_) return;
  const bool rewardSeen = sdkSide_->receivedRewardEvent.load(kAcquire);
  const bool closeSeen = sdkSide_->receivedClosedEvent.load(kAcquire);
  // Frames count only from the first signal, so the length of the video does not matter.
  if (!rewardSeen && !closeSeen) return;
  ++waitedFrames_;
  // Both signals end the wait at once. With only a close, counts 1 to 6 return here and count 7
  // ends the wait; a reward seen at count 3 ends it there.
  if (!(rewardSeen && closeSeen) && waitedFrames_ <= FramesToWaitForEvents) return;
  waitingForEvents_ = false;
  // Read after the wait, so a reward that arrived since the flags were read above still counts.
  const bool rewarded = sdkSide_->hasRewarded.load(kAcquire);
  std::weak_ptr<RewardedVideoWrapper> weak = weak_from_this();
  sdkSide_->queue->Enqueue([weak, id = id_, rewarded] {
    if (auto self = weak.lock()) engine::Fire(self->AdClosedEvent, id, rewarded);
  });
}

std::string RewardedVideoWrapper::GetDebugInfo() const {
  // The count stays until the next TryShow, so the close handler can log it: "Waited: 1/6" when
  // both signals were seen together, "Waited: 7/6" when one never came.
  return "Waited: " + std::to_string(waitedFrames_) + "/" + std::to_string(FramesToWaitForEvents);
}
