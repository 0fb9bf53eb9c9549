#pragma once
#include <cmath>

namespace Vexlo::Ads::Internal {

// Timing of the rule engine's per-frame step: the "session_time" counter's period, the store
// period and the re-evaluation period, each with the time left until it is next due.
struct SessionDurationInfo {
  float duration = 0.0f;
  float incrementTime = 1.0f;
  int timeUnitsToIncrement = 1;
  float timeUntilIncrement = 0.0f;
  float saveTime = 60.0f;
  float timeUntilSave = 0.0f;
  float configRefreshTime = 60.0f;
  float timeUntilRefresh = 0.0f;

  // Rounded half to even, like the other whole-number roundings of the game.
  void RefreshTimings() { timeUnitsToIncrement = static_cast<int>(std::nearbyint(incrementTime)); }
};

}  // namespace Vexlo::Ads::Internal
