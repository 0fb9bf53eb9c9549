/*
 * Describes a box by its centre and full edge lengths, a unit cube by default, and makes its
 * Bullet shape on request.
 */
#pragma once
#include "platform/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  static void DeclareType();

  Vector3 Center() const override { return center_; }
  void SetCenter(const Vector3& center);
  Vector3 Size() const { return size_; }
  void SetSize(const Vector3& size);

  // A box is already convex, so `convexOnly` changes nothing.
  std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale, bool convexOnly) override;

 private:
  Vector3 center_{0.0f};
  Vector3 size_{1.0f};
};

}  // namespace engine
