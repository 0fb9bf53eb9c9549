/*
 * Builds a Bullet box from the collider's size and a scale. The setters store their value before
 * calling ShapeChanged, and the centre plays no part in the shape itself.
 */
#include "platform/physics/box_collider.h"

#include "platform/reflect/type_registry.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace engine {
namespace {

constexpr float kMinHalfExtent = 1e-4f;
constexpr float kMaxMargin = 0.04f;

}  // namespace

void BoxCollider::SetCenter(const Vector3& center) {
  center_ = center;
  ShapeChanged();
}

void BoxCollider::SetSize(const Vector3& size) {
  size_ = size;
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(const Vector3& scale, bool) {
  // A mirrored scale still gives positive extents: size 2 at scale -3 has half extent 3. A flat
  // side is raised to 1e-4.
  const Vector3 half = glm::max(glm::abs(size_ * scale) * 0.5f, Vector3(kMinHalfExtent));
  auto box = std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
  // The margin lies inside a box; thin boxes need a thinner one.
  const float smallest = std::min({half.x, half.y, half.z});
  // A half extent of 0.5 keeps the margin of 0.04; one of 0.02 gets 0.01.
  box->setMargin(std::min(kMaxMargin, smallest * 0.5f));
  return box;
}

void BoxCollider::DeclareType() {
  Reflect<BoxCollider>("BoxCollider")
      .Base<Collider>()
      .Field("center", &BoxCollider::center_)
      .Field("size", &BoxCollider::size_);
}

}  // namespace engine
