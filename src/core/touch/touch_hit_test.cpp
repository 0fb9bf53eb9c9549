/*
 * Turns a screen point into a world ray and finds the game object that owns the first collider on
 * it; a hit that names no collider counts as a miss.
 */
#include "core/touch/touch_hit_test.h"

#include "core/touch/screen_ray.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

engine::GameObject* TouchHitTest(const engine::Camera& camera, const engine::Vector2& screenPoint,
                                 float distance, uint32_t layerMask) {
  engine::Vector3 origin, direction;
  ScreenRay(camera, screenPoint, origin, direction);
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(origin, direction, hit, distance, layerMask) || !hit.collider) {
    return nullptr;
  }
  return &hit.collider->gameObject();
}
