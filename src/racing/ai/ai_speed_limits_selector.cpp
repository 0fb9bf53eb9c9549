#include "racing/ai/ai_speed_limits_selector.h"

AISpeedLimitsSelector::SpeedLimits AISpeedLimitsSelector::SelectNormalSpeedLimitsArray(const Car&) const {
  return {1, 1000, 100};
}
