#pragma once
#include <array>
#include <span>
#include <utility>

// Two factor tables with a piecewise-linear lookup.
class SpeedCalcHelper {
 public:
  using Table = std::span<const std::pair<float, float>>;

  static const std::array<std::pair<float, float>, 17> adjustmentFactors;
  static const std::array<std::pair<float, float>, 11> limitFactors;

  static float GetAdjustmentFactor(float input) { return GetFactor(adjustmentFactors, input); }
  static float GetSpeedLimitFactor(float input) { return GetFactor(limitFactors, input); }
  // Pairs in ascending key order; outside the table (or past its last inner key) the end factor.
  static float GetFactor(Table table, float input);
};
