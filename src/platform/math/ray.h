#pragma once
#include "platform/math/vector_math.h"

namespace engine {

// A half-line from `origin` along `direction` (cameras make them; ray casts take them).
struct Ray {
  Vector3 origin{0.0f};
  Vector3 direction{0.0f, 0.0f, 1.0f};
  Ray() = default;
  Ray(const Vector3& origin_, const Vector3& direction_) : origin(origin_), direction(direction_) {}
  Vector3 GetPoint(float distance) const { return origin + math::Normalized(direction) * distance; }
};

}  // namespace engine
