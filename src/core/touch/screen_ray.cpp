/*
 * Asks the camera for the ray through a pixel, at depth zero, and hands back its two parts.
 */
#include "core/touch/screen_ray.h"

#include "platform/render/camera.h"

void ScreenRay(const engine::Camera& camera, const engine::Vector2& screenPoint,
               engine::Vector3& origin, engine::Vector3& direction) {
  const auto ray = camera.ScreenPointToRay(engine::Vector3(screenPoint.x, screenPoint.y, 0.0f));
  origin = ray.origin;
  direction = ray.direction;
}
