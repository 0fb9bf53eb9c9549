/*
 * Builds a Bullet sphere from the radius and scale; changing the centre or radius reports a shape
 * change to the base collider.
 */
#include "platform/physics/sphere_collider.h"

#include "platform/reflect/type_registry.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {

void SphereCollider::SetCenter(const Vector3& center) {
  center_ = center;
  ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(const Vector3& scale, bool) {
  const Vector3 s = glm::abs(scale);
  // Signs are dropped: radius 0.5 at scale (1, -3, 2) gives 1.5. The lower bound keeps a zero
  // radius or scale from producing an empty sphere.
  const float radius = std::max(std::abs(radius_) * std::max({s.x, s.y, s.z}), 1e-4f);
  return std::make_unique<btSphereShape>(radius);
}

void SphereCollider::DeclareType() {
  Reflect<SphereCollider>("SphereCollider")
      .Base<Collider>()
      .Field("center", &SphereCollider::center_)
      .Field("radius", &SphereCollider::radius_);
}

}  // namespace engine
