/*
 * Computes with axis-aligned boxes stored as centre and half size, going through corner form when
 * a box has to grow.
 */
#include "platform/render/bounds.h"

#include <cmath>

namespace engine {

Bounds Bounds::FromMinMax(const Vector3& min, const Vector3& max) {
  return Bounds{(min + max) * 0.5f, (max - min) * 0.5f};
}

void Bounds::Encapsulate(const Vector3& point) {
  *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point));
}

Bounds Bounds::Transformed(const Matrix4& m) const {
  const Vector3 c = Vector3(m * Vector4(center, 1.0f));
  Vector3 e(0.0f);
  // Absolute values add up each axis's largest reach: half sizes of 1 turned 45 degrees about z
  // become 1.414 in x and y.
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) e[row] += std::fabs(m[col][row]) * extents[col];
  }
  return Bounds{c, e};
}

float Bounds::SqrDistance(const Vector3& point) const {
  // An axis on which the point lies within the box contributes 0.
  const Vector3 d = glm::max(glm::abs(point - center) - extents, Vector3(0.0f));
  return glm::dot(d, d);
}

}  // namespace engine
