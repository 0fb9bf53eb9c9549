#pragma once
#include "platform/math/vector_math.h"
#include "platform/physics/layer_collision_matrix.h"

namespace engine {

// The project's physics settings, shared by the facade and the world.
struct PhysicsSettings {
  Vector3 gravity{0.0f, -9.81f, 0.0f};
  LayerCollisionMatrix matrix;
};

PhysicsSettings& Settings();

}  // namespace engine
