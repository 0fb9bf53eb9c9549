#include "core/extensions/vector3_helper.h"

#include <cmath>

float Vector3Helper::AngleSigned(const engine::Vector3& a, const engine::Vector3& b,
                                 const engine::Vector3& n) {
  return std::atan2(glm::dot(n, glm::cross(a, b)), glm::dot(a, b)) * 57.29578f;
}
