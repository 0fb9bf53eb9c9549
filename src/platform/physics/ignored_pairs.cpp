/*
 * Keeps one process-wide set of serial pairs, stored lower serial first, so (7, 3) and (3, 7) are
 * the same entry and argument order does not matter.
 */
#include "platform/physics/ignored_pairs.h"

#include <algorithm>

namespace engine {
namespace {

std::pair<uint64_t, uint64_t> Key(uint64_t a, uint64_t b) { return {std::min(a, b), std::max(a, b)}; }

}  // namespace

std::set<std::pair<uint64_t, uint64_t>>& IgnoredPairs::Pairs() {
  static std::set<std::pair<uint64_t, uint64_t>> pairs;
  return pairs;
}

void IgnoredPairs::Set(uint64_t a, uint64_t b, bool ignore) {
  if (ignore) {
    Pairs().insert(Key(a, b));
  } else {
    Pairs().erase(Key(a, b));
  }
}

bool IgnoredPairs::Contains(uint64_t a, uint64_t b) { return !Pairs().empty() && Pairs().count(Key(a, b)) > 0; }

void IgnoredPairs::Forget(uint64_t serial) {
  // Scans the whole set, because the serial can be in either half of a pair.
  std::erase_if(Pairs(), [serial](const auto& pair) { return pair.first == serial || pair.second == serial; });
}

bool IgnoredPairs::Empty() { return Pairs().empty(); }

}  // namespace engine
