/*
 * Finds a factor by straight-line interpolation between neighbouring table pairs. Both tables go
 * through GetFactor, which holds an end factor instead of extrapolating.
 */
#include "racing/vehicle/speed_calc_helper.h"

#include "platform/base/log.h"

const std::array<std::pair<float, float>, 17> SpeedCalcHelper::adjustmentFactors = {{
    {0.4f, 4.0f}, {0.5f, 2.0f}, {0.6f, 1.5f}, {0.7f, 1.27f}, {0.8f, 1.14f}, {0.9f, 1.06f},
    {1.0f, 1.0f}, {1.1f, 0.96f}, {1.2f, 0.93f}, {1.3f, 0.9f}, {1.4f, 0.88f}, {1.5f, 0.86f},
    {1.6f, 0.85f}, {1.7f, 0.83f}, {1.8f, 0.83f}, {1.9f, 0.81f}, {2.0f, 0.81f},
}};

const std::array<std::pair<float, float>, 11> SpeedCalcHelper::limitFactors = {{
    {30.0f, 0.22849463f}, {40.0f, 0.3091398f}, {50.0f, 0.4032258f}, {60.0f, 0.50403225f},
    {70.0f, 0.61155915f}, {80.0f, 0.7325269f}, {90.0f, 0.86021507f}, {100.0f, 1.0013441f},
    {110.0f, 1.1626344f}, {120.0f, 1.3373656f}, {130.0f, 1.532258f},
}};

float SpeedCalcHelper::GetFactor(Table table, float input) {
  if (table.empty()) return 1.0f;
  // Ends as the index of the first key greater than the input. The negated test lets NaN run to
  // the end, where it gets the last factor.
  size_t above = 0;
  while (above < table.size() && !(table[above].first > input)) ++above;
  if (above == 0) {
    engine::Log::Info("Not extrapolating");
    return table.front().second;
  }
  if (above >= table.size() - 1) {
    engine::Log::Info("Not extrapolating");
    return table.back().second;
  }
  const auto& [k0, f0] = table[above - 1];
  const auto& [k1, f1] = table[above];
  // Here k0 <= input < k1, so the divisor is above zero. An adjustment input of 0.45 gives 4 + (2
  // - 4) * 0.05 / 0.1 = 3.
  return f0 + (f1 - f0) * (input - k0) / (k1 - k0);
}
