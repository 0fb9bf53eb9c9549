#pragma once
#include <string_view>

#include "platform/input/key_tracker.h"
#include "platform/math/vector_math.h"

namespace engine {

// The development axes "Horizontal" (left/right arrows, A/D) and "Vertical" (up/down arrows,
// W/S), -1..1. Keys move an axis towards their end at 3 units a second and it falls back to 0
// at the same rate once they are let go; pressing the other way first snaps it to 0. A game
// controller's stick, where it leans further, gives its own value directly.
class InputAxes {
 public:
  void Step(const KeyTracker& keys, const Vector2& stick, float deltaTime);
  // 0, with a logged error (once per name), for a name that is no axis.
  float Get(std::string_view name) const;

  // -1, 0 or 1 from the steering keys alone.
  static float KeyDirection(const KeyTracker& keys, KeyCode negative, KeyCode negativeAlt, KeyCode positive,
                            KeyCode positiveAlt);

 private:
  float horizontalKeys_ = 0.0f;
  float verticalKeys_ = 0.0f;
  float horizontal_ = 0.0f;
  float vertical_ = 0.0f;
};

}  // namespace engine
