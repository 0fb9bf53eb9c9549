#pragma once
#include "platform/math/vector_math.h"

namespace engine {
class Camera;
}

// The ray from a camera through a screen point (pixels from the bottom-left), as origin and unit
// direction. Kept apart from the physics ray so that neither ray type leaks into the other's users.
void ScreenRay(const engine::Camera& camera, const engine::Vector2& screenPoint,
               engine::Vector3& origin, engine::Vector3& direction);
