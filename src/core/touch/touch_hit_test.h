#pragma once
#include <cstdint>

#include "platform/math/vector_math.h"
#include "platform/scene/game_object.h"

namespace engine {
class Camera;
}

// The object whose collider a ray from `camera` through `screenPoint` hits first within
// `distance` on the layers of `layerMask`; none on a miss.
engine::GameObject* TouchHitTest(const engine::Camera& camera, const engine::Vector2& screenPoint,
                                 float distance, uint32_t layerMask);

// The hit object's own control of type T (parents are not searched); none on a miss.
template <typename T>
T* TouchedControl(const engine::Camera& camera, const engine::Vector2& screenPoint, float distance,
                  uint32_t layerMask, bool& hit) {
  engine::GameObject* object = TouchHitTest(camera, screenPoint, distance, layerMask);
  hit = object != nullptr;
  return object ? object->GetComponent<T>() : nullptr;
}
