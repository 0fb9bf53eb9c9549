#pragma once
#include "platform/math/vector_math.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

namespace engine {

class Collider;

struct WheelHit {
  Vector3 point{0.0f};
  Vector3 normal{0.0f};
  Collider* collider = nullptr;
};

// A ground probe for one wheel: after every physics step a ray from the wheel's object along its
// down axis, reaching the suspension distance plus the radius, on the layers the wheel's layer
// collides with, past the wheel's own body. It applies no forces.
class WheelCollider : public Behaviour {
 public:
  static void DeclareType();

  float Radius() const { return radius_; }
  void SetRadius(float radius) { radius_ = radius; }
  float SuspensionDistance() const { return suspensionDistance_; }
  void SetSuspensionDistance(float distance) { suspensionDistance_ = distance; }

  bool IsGrounded() const { return grounded_; }
  // The contact of the last step; false in the air.
  bool GetGroundHit(WheelHit& hit) const;

  void OnEnable() override;
  void OnDisable() override;

  // Runs the probe (the physics world, after each step).
  void Probe();

 private:
  float radius_ = 0.5f;
  float suspensionDistance_ = 0.3f;
  bool grounded_ = false;
  Vector3 hitPoint_{0.0f};
  Vector3 hitNormal_{0.0f};
  Ref<Collider> hitCollider_;
};

}  // namespace engine
