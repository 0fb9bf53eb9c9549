#pragma once
#include "platform/math/vector_math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen in one frame. Positions are in pixels with the origin at the
// bottom-left corner of the screen.
struct Touch {
  int fingerId = -1;
  Vector2 position{0.0f};
  // Movement since the finger's previous frame.
  Vector2 deltaPosition{0.0f};
  TouchPhase phase = TouchPhase::Canceled;
};

}  // namespace engine
