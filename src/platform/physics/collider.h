#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/math/vector_math.h"
#include "platform/physics/physics_material.h"
#include "platform/scene/behaviour.h"

class btCollisionShape;

namespace engine {

class Rigidbody;
struct ColliderSlot;

// A collision shape on a scene object. Solid colliders on a body's object or below it join that
// body; the others are static. Triggers report overlaps instead of colliding. The collider's
// layer and tag are its object's. A disabled collider or one on an inactive object is out of
// the physics scene.
class Collider : public Behaviour {
 public:
  static void DeclareType();

  Collider();
  ~Collider() override;

  bool IsTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger);
  // Shared between colliders; compared by identity. None means the default material.
  const std::shared_ptr<PhysicsMaterial>& Material() const { return material_; }
  void SetMaterial(std::shared_ptr<PhysicsMaterial> material);
  const PhysicsMaterial& EffectiveMaterial() const;

  // The body this collider belongs to, or none.
  Rigidbody* AttachedRigidbody() const;
  bool CompareTag(std::string_view tag) const;
  // Creation order: pairs and their callbacks are ordered by it.
  uint64_t Serial() const { return serial_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The physics world's bookkeeping.
  ColliderSlot& Slot() const { return *slot_; }
  // The shape in the frame of the collider's object with its world scale applied, centred on
  // its own origin (Center() places it); none when there is nothing to collide with.
  // `convexOnly`: the shape becomes part of a body or a trigger.
  virtual std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale, bool convexOnly) = 0;
  virtual Vector3 Center() const { return Vector3(0.0f); }

 protected:
  // The shape's size or kind changed.
  void ShapeChanged();

 private:
  bool isTrigger_ = false;
  std::shared_ptr<PhysicsMaterial> material_;
  uint64_t serial_ = 0;
  std::unique_ptr<ColliderSlot> slot_;
};

}  // namespace engine
