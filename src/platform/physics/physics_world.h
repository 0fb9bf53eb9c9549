#pragma once
// The physics scene as an engine system; internal to the physics library (the game uses
// Physics, Rigidbody and the colliders).
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/contact_tracker.h"
#include "platform/physics/raycast.h"
#include "platform/scene/engine_system.h"

class btCollisionObject;

namespace engine {

class BulletWorld;
class RayTargets;
class Collider;
class GameObject;
class Rigidbody;
class WheelCollider;

// Keeps one Bullet world in step with the registered components: builds shapes and bodies when
// they change, moves what scripts moved, runs one Bullet step per fixed step, writes the bodies'
// poses back, probes the wheels and calls the collision and trigger callbacks. The Bullet world
// is made afresh whenever the scene has emptied, so equal scenes step alike.
class PhysicsWorld : public EngineSystem {
 public:
  static PhysicsWorld& Get();
  // None once the process is shutting down.
  static PhysicsWorld* IfAlive();
  // The nearest registered body on the object or above it.
  static Rigidbody* FindBody(const GameObject& object);
  ~PhysicsWorld() override;

  void FixedStep() override;

  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  // Size, kind, trigger flag or mesh changed.
  void ColliderChanged(Collider& collider);
  void AddBody(Rigidbody& body);
  void RemoveBody(Rigidbody& body);
  // Mass, drag, gravity flag or constraints changed.
  void BodyPropertiesChanged(Rigidbody& body);
  // The centre of mass changed: the compound is rebuilt.
  void BodyShapeChanged(Rigidbody& body);
  void BodyKinematicChanged(Rigidbody& body);
  void AddWheel(WheelCollider& wheel);
  void RemoveWheel(WheelCollider& wheel);

  // Shapes and bodies as the components say; poses of moved objects once per frame and step.
  void Prepare();
  // Everything, poses included, now.
  void SyncNow();
  // Builds a registered body that is not built yet (so that it can be read).
  void EnsureBuilt(Rigidbody& body);

  bool Raycast(const Ray& ray, const RayQuery& query, RaycastHit& hit);
  void RaycastAll(const Ray& ray, const RayQuery& query, std::vector<RaycastHit>& hits);

  void ClearContacts(Collider& collider);
  void ClearAllContacts();
  void GravityChanged();

 private:
  PhysicsWorld();
  void EnsureBullet();
  void ReleaseBulletIfEmpty();
  void DropDestroyed();
  void ResolveAttachments();
  void BuildStructure();
  void SyncPoses();
  void BuildCollider(Collider& collider);
  void RemoveStandalone(Collider& collider);
  void BuildBody(Rigidbody& body);
  void UnbuildBody(Rigidbody& body);
  void ApplyBodyProperties(Rigidbody& body);
  void PlaceBody(Rigidbody& body, bool teleport);
  void SnapshotVelocities(float step);
  void WriteBackBodies();
  btCollisionObject* ObjectOf(Collider& collider);
  const RayTargets& CurrentRayTargets();

  std::unique_ptr<BulletWorld> bullet_;
  std::vector<Collider*> colliders_;
  std::vector<Rigidbody*> bodies_;
  std::vector<WheelCollider*> wheels_;
  std::vector<WheelCollider*> probing_;
  // Objects set to new poses in this sync, whose contacts are cleared at its end.
  std::vector<btCollisionObject*> posed_;
  bool attachmentsDirty_ = false;
  bool structureDirty_ = false;
  uint64_t stepCount_ = 0;
  int64_t syncedFrame_ = -1;
  uint64_t syncedStep_ = 0;
  ContactTracker tracker_;
};

}  // namespace engine
