#pragma once
#include <cstdint>
#include <set>
#include <utility>

namespace engine {

// Pairs of colliders (by serial) set to ignore each other; internal to the physics library.
class IgnoredPairs {
 public:
  static void Set(uint64_t a, uint64_t b, bool ignore);
  static bool Contains(uint64_t a, uint64_t b);
  // A destroyed collider's pairs go with it.
  static void Forget(uint64_t serial);
  static bool Empty();

 private:
  static std::set<std::pair<uint64_t, uint64_t>>& Pairs();
};

}  // namespace engine
