#pragma once
#include "platform/physics/collider.h"

namespace engine {

// A capsule along one local axis (0 x, 1 y, 2 z); `height` includes both caps and is at least
// the diameter.
class CapsuleCollider : public Collider {
 public:
  static void DeclareType();

  Vector3 Center() const override { return center_; }
  void SetCenter(const Vector3& center);
  float Radius() const { return radius_; }
  void SetRadius(float radius);
  float Height() const { return height_; }
  void SetHeight(float height);
  int Direction() const { return direction_; }
  void SetDirection(int axis);

  std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale, bool convexOnly) override;

 private:
  Vector3 center_{0.0f};
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace engine
