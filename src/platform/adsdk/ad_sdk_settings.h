#pragma once
#include <chrono>

namespace engine {

struct AdSdkSettings {
  // Load latency of ad units without a script.
  std::chrono::milliseconds defaultLatency{1000};
  // How long the headless presenter shows an ad.
  std::chrono::milliseconds headlessCloseDelay{500};
  // How long after the close a LateReward reward arrives.
  std::chrono::milliseconds lateRewardDelay{500};
};

}  // namespace engine
