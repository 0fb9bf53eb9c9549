/*
 * Turns a radius, a height and an axis into a Bullet capsule. The setters store the value as given
 * and call ShapeChanged, which tells a living physics world; checking and scaling wait until
 * BuildShape, so out-of-range values are dealt with there.
 */
#include "platform/physics/capsule_collider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/base/log.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"

namespace engine {

void CapsuleCollider::SetCenter(const Vector3& center) {
  center_ = center;
  ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  height_ = height;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
  direction_ = axis;
  ShapeChanged();
}

// The flag goes unused because a capsule is convex anyway.
std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(const Vector3& scale, bool) {
  int axis = direction_;
  if (axis < 0 || axis > 2) {
    Log::Warning(Str("[Physics] Capsule of ", HasOwner() ? gameObject().Name() : std::string("?"),
                     " has direction ", axis, "; using the y axis"));
    axis = 1;
  }
  const Vector3 s = glm::abs(scale);
  // Height follows the scale of the capsule's axis, radius the larger of the other two, as the
  // section must stay round. With radius 0.5, height 2, axis 1 and scale (2, 3, 1), the radius is
  // 0.5 * 2 = 1 and Bullet's height 2 * 3 - 2 = 4.
  const float along = s[axis];
  const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
  const float radius = std::max(std::abs(radius_) * across, 1e-4f);
  // Bullet's height is the distance between the cap centres.
  const float height = std::max(std::abs(height_) * along - 2.0f * radius, 0.0f);
  switch (axis) {
    case 0:
      return std::make_unique<btCapsuleShapeX>(radius, height);
    case 2:
      return std::make_unique<btCapsuleShapeZ>(radius, height);
    default:
      return std::make_unique<btCapsuleShape>(radius, height);
  }
}

void CapsuleCollider::DeclareType() {
  Reflect<CapsuleCollider>("CapsuleCollider")
      .Base<Collider>()
      .Field("center", &CapsuleCollider::center_)
      .Field("radius", &CapsuleCollider::radius_)
      .Field("height", &CapsuleCollider::height_)
      .Field("direction", &CapsuleCollider::direction_);
}

}  // namespace engine
