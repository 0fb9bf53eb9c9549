#pragma once
#include "platform/math/vector_math.h"

namespace engine {

// An axis-aligned box by centre and half size.
struct Bounds {
  Vector3 center{0.0f};
  Vector3 extents{0.0f};

  static Bounds FromMinMax(const Vector3& min, const Vector3& max);
  Vector3 Min() const { return center - extents; }
  Vector3 Max() const { return center + extents; }
  Vector3 Size() const { return extents * 2.0f; }
  void Encapsulate(const Vector3& point);
  // The box around this one after an affine transform.
  Bounds Transformed(const Matrix4& matrix) const;
  // Squared distance from a point to the box; 0 inside.
  float SqrDistance(const Vector3& point) const;
};

}  // namespace engine
