#pragma once
#include "platform/math/vector_math.h"

class Vector3Helper {
 public:
  // Signed angle in degrees from a to b about the axis n: atan2(n . (a x b), a . b).
  static float AngleSigned(const engine::Vector3& a, const engine::Vector3& b,
                           const engine::Vector3& n);
};
