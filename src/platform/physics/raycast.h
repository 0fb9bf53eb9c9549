#pragma once
#include <cstdint>
#include <limits>

#include "platform/math/ray.h"
#include "platform/math/vector_math.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
  Vector3 point{0.0f};
  Vector3 normal{0.0f};
  float distance = 0.0f;
  Collider* collider = nullptr;
  // The hit collider's body, or none for a static collider.
  Rigidbody* rigidbody() const;
  Transform* transform() const;
};

inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
// Every layer but "Ignore Raycast" (2).
inline constexpr uint32_t kDefaultRaycastLayers = ~(1u << 2);

// What a ray cast looks at. Triggers are never hit.
struct RayQuery {
  float maxDistance = std::numeric_limits<float>::infinity();
  uint32_t layerMask = kDefaultRaycastLayers;
  // The caster's own body: its colliders and triggers are not hit.
  const Rigidbody* exclude = nullptr;
};

}  // namespace engine
