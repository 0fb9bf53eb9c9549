#pragma once
#include "platform/physics/collider.h"

namespace engine {

// A sphere; a non-uniform scale takes its largest component.
class SphereCollider : public Collider {
 public:
  static void DeclareType();

  Vector3 Center() const override { return center_; }
  void SetCenter(const Vector3& center);
  float Radius() const { return radius_; }
  void SetRadius(float radius);

  std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale, bool convexOnly) override;

 private:
  Vector3 center_{0.0f};
  float radius_ = 0.5f;
};

}  // namespace engine
