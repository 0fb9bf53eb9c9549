#pragma once
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/vector_math.h"
#include "platform/physics/layer_collision_matrix.h"
#include "platform/physics/raycast.h"
#include "platform/reflect/field_codec.h"

namespace engine {

class Collider;

// The physics scene as the game sees it: project settings (gravity, layer names, which layers
// collide), colliders set to ignore each other, and ray casts.
class Physics {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  static Vector3 Gravity();
  static void SetGravity(const Vector3& gravity);

  static void SetLayerName(int layer, std::string name);
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  static bool GetIgnoreLayerCollision(int a, int b);
  // The layers whose colliders collide with colliders on `layer`.
  static uint32_t LayerCollisionMask(int layer);
  static const LayerCollisionMatrix& CollisionMatrix();

  // Project settings:
  //   {"gravity": [0, -9.81, 0],
  //    "layers": {"8": "Track", "9": "TrackWalls"},
  //    "ignoreLayerCollisions": [["Car", "UI"], [8, 9]]}
  // Layer names are set before the pairs are read, so pairs may name them. A bad entry is
  // logged and skipped; false when something was skipped.
  static bool ApplySettings(const Json& settings);
  // The same from a JSON resource; a missing or broken one keeps the current settings.
  static bool LoadSettings(std::string_view resourcePath);
  // Gravity and matrix back to their defaults (tests).
  static void ResetSettings();

  // Contacts between the two stop at once (a touching pair ends at the next step) until the
  // pair is set back.
  static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
  static bool GetIgnoreCollision(const Collider& a, const Collider& b);

  // The nearest hit along the ray; triggers, back faces of triangle meshes and, with
  // `query.exclude`, the caster's own body are never hit.
  static bool Raycast(const Ray& ray, RaycastHit& hit, const RayQuery& query = {});
  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance = kInfinity, uint32_t layerMask = kDefaultRaycastLayers);
  // One hit per collider, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, const RayQuery& query = {});

  // Queries see node poses as they were at the last step or the first query of the frame;
  // this brings moved nodes in at once.
  static void SyncTransforms();
};

}  // namespace engine
