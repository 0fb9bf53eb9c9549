/*
 * Produces a repeatable stream of numbers from a 64-bit seed. Seeding spreads the seed over four
 * 32-bit words, NextU32 steps those words, and the float and int forms are derived from its
 * output, so the order of draws decides which value a caller gets.
 */
#include "platform/base/random.h"

#include <algorithm>

namespace engine {
namespace {

uint64_t SplitMix64(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// k must be from 1 to 31, since a shift by 32 is undefined.
uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

}  // namespace

void Random::Seed(uint64_t seed) {
  uint64_t x = seed;
  uint64_t a = SplitMix64(x);
  uint64_t b = SplitMix64(x);
  state_[0] = static_cast<uint32_t>(a);
  state_[1] = static_cast<uint32_t>(a >> 32);
  state_[2] = static_cast<uint32_t>(b);
  state_[3] = static_cast<uint32_t>(b >> 32);
}

uint32_t Random::NextU32() {
  const uint32_t result = Rotl(state_[1] * 5, 7) * 9;
  const uint32_t t = state_[1] << 9;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = Rotl(state_[3], 11);
  return result;
}

// Keeps the top 24 bits, as many as a float holds exactly; the largest result is
// 16777215/16777216, still below 1.
float Random::Value() { return static_cast<float>(NextU32() >> 8) * (1.0f / 16777216.0f); }

float Random::Range(float min, float max) {
  // Returns before drawing, so an inverted range leaves the sequence where it was.
  if (max < min) return min;
  // In double, so that a span wider than the largest float cannot overflow, and clamped so
  // that rounding cannot step outside.
  const double value = min + (static_cast<double>(max) - min) * Value();
  return std::clamp(static_cast<float>(value), min, max);
}

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // Widened to 64 bits because the span can exceed an int: from -2147483648 to 2147483647 it is
  // 4294967295.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
  return static_cast<int>(min + static_cast<int64_t>(NextU32() % span));
}

Random& Random::Shared() {
  static Random shared;
  return shared;
}

}  // namespace engine
