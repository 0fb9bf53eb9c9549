/*
 * Casts a ray down from the car each frame and lays the shadow flat on the track where it hits.
 * When the ray misses, the last placement is kept; before the first hit the shadow is not moved at
 * all.
 */
#include "racing/effects/car_shadow.h"

#include "platform/physics/physics.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/render_system.h"
#include "platform/scene/layers.h"

using engine::Vector3;

namespace {

// Measured from the ray's start 1 above the car, so track up to 19 below the car's position is
// found.
constexpr float kReach = 20.0f;
// Just above the road, against depth fighting.
constexpr float kLift = 0.03f;

}  // namespace

void CarShadow::OnCreate() {
  tf.Reset(&gameObject());
  const int layer = engine::Layers::FromName("Track");
  // A missing layer comes back negative, and shifting by that would be undefined, so the mask
  // stays empty.
  trackMask = layer < 0 ? 0u : 1u << layer;
}

void CarShadow::Toggle(bool show) { gameObject().SetActive(show); }

void CarShadow::Update() {
  // Only a picture needs it placed; the ray is one of the dearest of a frame.
  if (!carTransform || !tf || !engine::RenderSystem::Get().HasGpu()) return;
  const engine::Transform& car = carTransform->transform();
  engine::RaycastHit hit;
  engine::RayQuery query;
  query.maxDistance = kReach;
  query.layerMask = trackMask;
  if (engine::Physics::Raycast(engine::Ray(car.Position() + Vector3(0, 1, 0), Vector3(0, -1, 0)), hit, query)) {
    placed = true;
    placedPosition = hit.point + Vector3(0, kLift, 0);
    // The 90 degree pitch lays the shadow flat; only the car's heading is followed, not its pitch
    // or roll.
    placedRotation = engine::math::Euler(90.0f, car.EulerAngles().y, 0.0f);
  }
  if (placed) tf->transform().SetPositionAndRotation(placedPosition, placedRotation);
}

void CarShadow::DeclareType() {
  engine::Reflect<CarShadow>("CarShadow")
      .Base<engine::Behaviour>()
      .Field("carTransform", &CarShadow::carTransform)
      .Field("offset", &CarShadow::offset);
}
