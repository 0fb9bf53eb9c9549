#pragma once
#include <chrono>
#include <string>
#include <vector>

#include "platform/adsdk/ad_request.h"
#include "platform/adsdk/ad_types.h"

namespace engine {

// How the desktop stand-in answers one load.
enum class AdLoadOutcome { Fill, FailWithMessage, FailWithoutMessage, NeverAnswer };

struct AdLoadScript {
  AdLoadOutcome outcome = AdLoadOutcome::Fill;
  // For FailWithMessage.
  std::string message = "No fill.";
};

// What a shown rewarded video reports when it is closed: reward then close; close only (closed
// early); reward only (the close never arrives); close first and the reward late; reward and
// then the close twice.
enum class RewardedShowOutcome { RewardThenClose, CloseOnly, RewardOnly, LateReward, CloseTwice };

// The stand-in's behaviour for one ad unit id.
struct AdUnitScript {
  // One entry per load in turn; the last one answers every further load.
  std::vector<AdLoadScript> loads = {AdLoadScript{}};
  std::chrono::milliseconds latency{1000};
  RewardedShowOutcome rewardedShow = RewardedShowOutcome::RewardThenClose;
};

struct RecordedAdRequest {
  AdFormat format;
  std::string adUnitId;
  AdRequest request;
};

}  // namespace engine
