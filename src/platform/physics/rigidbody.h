#pragma once
#include <memory>

#include "platform/math/vector_math.h"
#include "platform/scene/behaviour.h"

namespace engine {

struct BodySlot;

enum class ForceMode {
  Force,           // mass-dependent, spread over the next step
  Acceleration,    // mass-independent, spread over the next step
  Impulse,         // mass-dependent, at once
  VelocityChange,  // mass-independent, at once
};

// Axes a body may not move along or turn about (world axes).
enum class RigidbodyConstraints : int {
  None = 0,
  FreezePositionX = 1 << 1,
  FreezePositionY = 1 << 2,
  FreezePositionZ = 1 << 3,
  FreezeRotationX = 1 << 4,
  FreezeRotationY = 1 << 5,
  FreezeRotationZ = 1 << 6,
  FreezePosition = (1 << 1) | (1 << 2) | (1 << 3),
  FreezeRotation = (1 << 4) | (1 << 5) | (1 << 6),
  FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
  return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

// A simulated body. Its shape is made of the solid colliders on its object and below it. After
// every step the body writes its pose to its object; a script that moves the object moves the
// body there (a teleport, which drops the body's cached contacts). A kinematic body follows its
// object and pushes others. Angular quantities are in radians.
class Rigidbody final : public Behaviour {
 public:
  static void DeclareType();

  Rigidbody();
  ~Rigidbody() override;

  float Mass() const { return mass_; }
  // The inertia follows the mass and the shape.
  void SetMass(float mass);

  Vector3 Velocity() const;
  void SetVelocity(const Vector3& velocity);
  Vector3 AngularVelocity() const;
  void SetAngularVelocity(const Vector3& velocity);
  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  // A torque in the body's own frame.
  void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  // A push away from `position` (lowered by `upwardsModifier` to lift the body), fading to
  // nothing at `radius`; radius 0 pushes with full strength at any distance.
  void AddExplosionForce(float strength, const Vector3& position, float radius, float upwardsModifier = 0.0f,
                         ForceMode mode = ForceMode::Force);

  // A kinematic body keeps the velocity it had; it takes it up again when it turns dynamic.
  bool IsKinematic() const { return isKinematic_; }
  void SetKinematic(bool kinematic);
  // With gravity the body falls with the project's gravity vector.
  bool UseGravity() const { return useGravity_; }
  void SetUseGravity(bool useGravity);
  // Fractions of the velocity lost per second, 0..1.
  float Drag() const { return drag_; }
  void SetDrag(float drag);
  float AngularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  RigidbodyConstraints Constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints constraints);

  // In the object's frame (position and rotation, not scale). Made from the colliders'
  // volumes unless set.
  Vector3 CenterOfMass() const;
  void SetCenterOfMass(const Vector3& local);
  void ResetCenterOfMass();
  Vector3 WorldCenterOfMass() const;
  // The pose of the body's object as the physics scene has it.
  Vector3 Position() const;
  Quaternion Rotation() const;

  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The physics world's bookkeeping.
  BodySlot& Slot() const { return *slot_; }
  // Kept while the body is outside the physics scene or kinematic.
  Vector3 KeptVelocity() const { return velocity_; }
  Vector3 KeptAngularVelocity() const { return angularVelocity_; }
  void KeepVelocities(const Vector3& linear, const Vector3& angular);
  // Pushes of the Force and Acceleration modes waiting for the next step, as accelerations.
  Vector3 PendingAcceleration() const { return pendingAcceleration_; }
  Vector3 PendingAngularAcceleration() const { return pendingAngularAcceleration_; }
  void ClearPending();

 private:
  friend class PhysicsWorld;
  bool Built() const;

  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  bool explicitCenterOfMass_ = false;
  Vector3 centerOfMass_{0.0f};
  Vector3 velocity_{0.0f};
  Vector3 angularVelocity_{0.0f};
  Vector3 pendingAcceleration_{0.0f};
  Vector3 pendingAngularAcceleration_{0.0f};
  std::unique_ptr<BodySlot> slot_;
};

}  // namespace engine
