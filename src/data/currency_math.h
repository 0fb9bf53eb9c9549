#pragma once
#include <climits>
#include <cmath>
#include <cstdint>

// Currency, experience and counter sums stop at the ends of int instead of wrapping.
inline int SaturatingAdd(int a, int b) {
  const int64_t sum = static_cast<int64_t>(a) + b;
  if (sum > INT_MAX) return INT_MAX;
  if (sum < INT_MIN) return INT_MIN;
  return static_cast<int>(sum);
}

// A rounded float result as an int, held at the ends of int; NaN gives 0.
inline int SaturatingFloatToInt(float rounded) {
  if (std::isnan(rounded)) return 0;
  if (rounded >= 2147483648.0f) return INT_MAX;
  if (rounded <= -2147483648.0f) return INT_MIN;
  return static_cast<int>(rounded);
}
