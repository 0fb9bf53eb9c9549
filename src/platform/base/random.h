#pragma once
#include <cstdint>

namespace engine {

// The game's one random source: xoshiro128** seeded through splitmix64, so that a seed gives
// the same numbers on every machine and standard library.
class Random {
 public:
  explicit Random(uint64_t seed = 1) { Seed(seed); }

  void Seed(uint64_t seed);
  uint32_t NextU32();
  // Uniform in [0, 1).
  float Value();
  // Uniform in [min, max]; min when max < min.
  float Range(float min, float max);
  // Uniform in [min, maxExclusive); min when the range is empty.
  int Range(int min, int maxExclusive);

  // The shared source every game part draws from unless given another.
  static Random& Shared();

 private:
  uint32_t state_[4];
};

}  // namespace engine
