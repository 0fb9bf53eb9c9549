/*
 * Mirrors the registered colliders and bodies into one Bullet world, keeping the Bullet side of a
 * component in its slot. Registration and change calls mostly set dirty flags; BuildStructure
 * later settles which body owns a collider, takes dirty bodies apart, rebuilds shapes and then
 * puts the bodies together again. A fixed step pulls moved nodes into Bullet, steps it, writes the
 * dynamic bodies' poses back to their nodes, probes the wheels and updates the contact tracker.
 * Ray queries enter through Prepare, which builds what is pending and syncs poses at most once per
 * frame and step. Stamps and poses remembered in the slots tell a node moved from outside from one
 * the write-back moved.
 */
#include "platform/physics/physics_world.h"

#include <algorithm>
#include <typeinfo>

#include "platform/base/log.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/bullet_world.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_settings.h"
#include "platform/physics/physics_slots.h"
#include "platform/physics/ray_caster.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/shape_pose.h"
#include "platform/physics/wheel_collider.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "platform/time/game_time.h"

namespace engine {
namespace {

// Plain flags outside the object, so IfAlive can read them before the world is constructed and
// after it is destroyed.
bool g_constructed = false;
bool g_destroyed = false;

// A node counts as under itself, so a collider on the body's own object passes.
bool IsUnder(const Transform& node, const Transform& ancestor) {
  for (const Transform* t = &node; t; t = t->Parent()) {
    if (t == &ancestor) return true;
  }
  return false;
}

// Keeps the order of the remaining items, and with it the order in which bodies are built and
// compounds list their children. An item that is not listed is ignored.
template <typename T>
void EraseOne(std::vector<T*>& list, T* item) {
  auto it = std::find(list.begin(), list.end(), item);
  if (it != list.end()) list.erase(it);
}

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
  static PhysicsWorld world;
  return world;
}

// Asking does not construct the world: before the first Get the answer is null.
PhysicsWorld* PhysicsWorld::IfAlive() { return g_constructed && !g_destroyed ? &Get() : nullptr; }

PhysicsWorld::PhysicsWorld() {
  g_constructed = true;
  World::Get().AddSystem(this);
}

PhysicsWorld::~PhysicsWorld() {
  g_destroyed = true;
  World::Get().RemoveSystem(this);
  // Components still registered keep their slots. With the flag cleared, ObjectOf and the removal
  // code no longer take their objects for part of a world.
  for (Collider* c : colliders_) c->Slot().inWorld = false;
  for (Rigidbody* b : bodies_) b->Slot().inWorld = false;
  bullet_.reset();
}

// Starts at the object itself and climbs. A destroyed or unregistered body does not end the
// search, so a collider below it attaches to the next registered body above.
Rigidbody* PhysicsWorld::FindBody(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->ParentObject()) {
    for (const auto& component : o->Components()) {
      // Nothing derives from a body, so its type alone tells: far cheaper than a cast per probe.
      if (typeid(*component) != typeid(Rigidbody)) continue;
      auto* body = static_cast<Rigidbody*>(component.get());
      if (!body->IsDestroyed() && body->Slot().registered) return body;
    }
  }
  return nullptr;
}

// --- registration ---

void PhysicsWorld::AddCollider(Collider& collider) {
  ColliderSlot& slot = collider.Slot();
  if (slot.registered) return;
  slot.registered = true;
  slot.shapeDirty = true;
  slot.body = nullptr;
  slot.childIndex = -1;
  colliders_.push_back(&collider);
  // Bullet is not touched here. The next BuildStructure looks up the owning body and builds the
  // shape, by when the hierarchy may have changed again.
  attachmentsDirty_ = structureDirty_ = true;
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
  ColliderSlot& slot = collider.Slot();
  if (!slot.registered) return;
  // The compound points at this collider's shape, so it must be gone before the shape is reset
  // below. The body stays dirty and comes back without this child at the next BuildStructure.
  if (slot.body && slot.childIndex >= 0) UnbuildBody(*slot.body);
  RemoveStandalone(collider);
  slot.rayGrid.reset();
  slot.shape.reset();
  slot.registered = false;
  slot.body = nullptr;
  slot.childIndex = -1;
  slot.shapeDirty = true;
  EraseOne(colliders_, &collider);
  ReleaseBulletIfEmpty();
}

void PhysicsWorld::ColliderChanged(Collider& collider) {
  ColliderSlot& slot = collider.Slot();
  // An unregistered collider needs no mark, since AddCollider sets its shape dirty anyway.
  if (!slot.registered) return;
  slot.shapeDirty = true;
  structureDirty_ = true;
}

void PhysicsWorld::AddBody(Rigidbody& body) {
  BodySlot& slot = body.Slot();
  if (slot.registered) return;
  slot.registered = true;
  slot.dirty = true;
  bodies_.push_back(&body);
  attachmentsDirty_ = structureDirty_ = true;
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
  BodySlot& slot = body.Slot();
  if (!slot.registered) return;
  // Read before the Bullet body is destroyed. BuildBody starts a new Bullet body from the kept
  // velocities, so a body removed and added again carries on moving.
  if (slot.body && !body.IsKinematic()) {
    body.KeepVelocities(FromBt(slot.body->getLinearVelocity()), FromBt(slot.body->getAngularVelocity()));
  }
  UnbuildBody(body);
  slot.body.reset();
  slot.registered = false;
  EraseOne(bodies_, &body);
  // Its colliders become static or join a body further up.
  for (Collider* c : colliders_) {
    ColliderSlot& cs = c->Slot();
    if (cs.body != &body) continue;
    // Solid children have no object of their own, but a trigger under the body does, flagged
    // kinematic because of that body. It is dropped here and rebuilt to suit whatever owner is
    // found next.
    RemoveStandalone(*c);
    cs.body = nullptr;
    cs.shapeDirty = true;
  }
  attachmentsDirty_ = structureDirty_ = true;
  ReleaseBulletIfEmpty();
}

void PhysicsWorld::BodyPropertiesChanged(Rigidbody& body) {
  BodySlot& slot = body.Slot();
  // A dirty body gets its properties from BuildBody, so there is nothing to do for it yet.
  if (!slot.body || slot.dirty) return;
  ApplyBodyProperties(body);
  if (!body.IsKinematic()) slot.body->activate(true);
}

void PhysicsWorld::BodyShapeChanged(Rigidbody& body) {
  if (!body.Slot().registered) return;
  // The children's shapes are kept, as they are not marked dirty; just the compound and the centre
  // of mass are worked out again. Until the next BuildStructure the body is out of the Bullet
  // world.
  UnbuildBody(body);
}

void PhysicsWorld::BodyKinematicChanged(Rigidbody& body) {
  BodySlot& slot = body.Slot();
  if (!slot.body || slot.dirty) return;
  btRigidBody& r = *slot.body;
  // Bullet sorts a body by its static or kinematic state when it is added, so the body is out of
  // the world while flag and mass change and goes back in afterwards.
  if (slot.inWorld) bullet_->Remove(r);
  if (!body.IsKinematic()) {
    r.setLinearVelocity(ToBt(body.KeptVelocity()));
    r.setAngularVelocity(ToBt(body.KeptAngularVelocity()));
  }
  ApplyBodyProperties(body);
  // A kinematic body's velocity comes from its moves from here on.
  r.setInterpolationWorldTransform(r.getWorldTransform());
  if (slot.inWorld) bullet_->Add(r);
  r.activate(true);
}

void PhysicsWorld::AddWheel(WheelCollider& wheel) {
  // A wheel listed twice would be probed twice per step.
  if (std::find(wheels_.begin(), wheels_.end(), &wheel) == wheels_.end()) wheels_.push_back(&wheel);
}

void PhysicsWorld::RemoveWheel(WheelCollider& wheel) { EraseOne(wheels_, &wheel); }

// --- the Bullet world ---

void PhysicsWorld::EnsureBullet() {
  if (!bullet_) bullet_ = std::make_unique<BulletWorld>();
}

void PhysicsWorld::ReleaseBulletIfEmpty() {
  // Wheels do not count here: a scene with nothing but wheels has no Bullet world.
  if (colliders_.empty() && bodies_.empty()) bullet_.reset();
}

void PhysicsWorld::DropDestroyed() {
  // Collected first and removed afterwards, because RemoveCollider and RemoveBody erase from the
  // very lists being walked.
  std::vector<Collider*> colliders;
  for (Collider* c : colliders_) {
    if (c->IsDestroyed()) colliders.push_back(c);
  }
  std::vector<Rigidbody*> bodies;
  for (Rigidbody* b : bodies_) {
    if (b->IsDestroyed()) bodies.push_back(b);
  }
  for (Collider* c : colliders) RemoveCollider(*c);
  for (Rigidbody* b : bodies) RemoveBody(*b);
  std::erase_if(wheels_, [](WheelCollider* w) { return w->IsDestroyed(); });
}

void PhysicsWorld::ResolveAttachments() {
  attachmentsDirty_ = false;
  for (Collider* c : colliders_) {
    ColliderSlot& slot = c->Slot();
    Rigidbody* body = FindBody(c->gameObject());
    if (body == slot.body) continue;
    // The old body's compound still points at the shape, so it comes apart before the collider
    // changes owner.
    if (slot.body && slot.childIndex >= 0) UnbuildBody(*slot.body);
    RemoveStandalone(*c);
    slot.body = body;
    // A new owner means a different frame for the pose, and perhaps a change between compound
    // child and standalone object, so the shape is built again even if its size is the same.
    slot.shapeDirty = true;
    if (body) body->Slot().dirty = true;
  }
}

void PhysicsWorld::BuildStructure() {
  if (!structureDirty_ && !attachmentsDirty_) return;
  // With nothing registered the flags are cleared without creating a Bullet world.
  if (colliders_.empty() && bodies_.empty()) {
    structureDirty_ = attachmentsDirty_ = false;
    return;
  }
  EnsureBullet();
  if (attachmentsDirty_) ResolveAttachments();
  // A body whose children change comes apart first, so that no compound points at a shape
  // being replaced.
  for (Collider* c : colliders_) {
    const ColliderSlot& slot = c->Slot();
    if (slot.shapeDirty && slot.body) slot.body->Slot().dirty = true;
  }
  for (Rigidbody* b : bodies_) {
    if (b->Slot().dirty) UnbuildBody(*b);
  }
  for (Collider* c : colliders_) {
    if (c->Slot().shapeDirty) BuildCollider(*c);
  }
  // Bodies come last, since BuildBody reads the shape, pose and trigger state that BuildCollider
  // has just stored.
  for (Rigidbody* b : bodies_) {
    if (b->Slot().dirty) BuildBody(*b);
  }
  // Cleared at the end because UnbuildBody sets it again during the passes above.
  structureDirty_ = false;
}

// The object points at the slot's shape without owning it, so callers run this before they reset
// the shape.
void PhysicsWorld::RemoveStandalone(Collider& collider) {
  ColliderSlot& slot = collider.Slot();
  if (!slot.object) return;
  if (slot.inWorld && bullet_) bullet_->Remove(*slot.object);
  slot.inWorld = false;
  slot.object.reset();
}

void PhysicsWorld::BuildCollider(Collider& collider) {
  ColliderSlot& slot = collider.Slot();
  RemoveStandalone(collider);
  slot.rayGrid.reset();
  slot.shape.reset();
  // Cleared before the checks below, so a collider that yields no shape is not tried again until
  // something marks it dirty.
  slot.shapeDirty = false;
  const bool trigger = collider.IsTrigger();
  // A solid collider under a body becomes a child of its compound. A trigger under a body keeps
  // its own object, so it needs a world pose and not one relative to the body.
  const bool member = slot.body && !trigger;
  slot.builtTrigger = trigger;
  slot.layer = collider.gameObject().Layer();
  slot.pose = member ? ShapePoseInBody(collider, slot.body->transform()) : ShapeWorldPose(collider);
  slot.poseStamp = Transform::LatestStamp();
  if (!IsFinite(slot.pose.position) || !IsFinite(slot.pose.rotation) || !IsFinite(slot.pose.scale)) {
    // The flag holds the log to one message, however often the collider is rebuilt with a bad
    // pose.
    if (!slot.badPoseReported) {
      Log::Error(Str("[Physics] Collider on ", collider.gameObject().Name(), " has a non-finite pose; left out"));
    }
    slot.badPoseReported = true;
    return;
  }
  slot.shape = collider.BuildShape(slot.pose.scale, slot.body != nullptr || trigger);
  if (!slot.shape) return;
  slot.shape->setUserPointer(&collider);
  // A compound child has its shape and pose now; BuildBody does the rest. Grid and collision
  // object are for standalone colliders.
  if (member) return;
  slot.rayGrid = MeshRayGrid::Build(*slot.shape);

  auto object = std::make_unique<btCollisionObject>();
  object->setCollisionShape(slot.shape.get());
  object->setUserPointer(&collider);
  object->setUserIndex(kStandaloneCollider);
  int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  // At this point a collider with a body can only be a trigger. It is kinematic because it travels
  // with the body, while one without a body is static.
  flags |= slot.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  object->setCollisionFlags(flags);
  object->setWorldTransform(ToBt(slot.pose.position, slot.pose.rotation));
  object->setInterpolationWorldTransform(object->getWorldTransform());
  // Triggers stay awake so that they see sleeping bodies leave.
  object->forceActivationState(trigger ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  bullet_->Add(*object);
  slot.object = std::move(object);
  slot.inWorld = true;
}

// Keeps the Bullet body itself, with its velocities, and takes away its compound. Members must
// still be alive here, as their slots are written, which is why a collider unbuilds its body
// before it leaves.
void PhysicsWorld::UnbuildBody(Rigidbody& body) {
  BodySlot& slot = body.Slot();
  if (slot.body && slot.inWorld && bullet_) bullet_->Remove(*slot.body);
  slot.inWorld = false;
  // The Bullet body is switched to another shape before the compound is freed, so it is not left
  // pointing at freed memory.
  if (slot.body) slot.body->setCollisionShape(bullet_ ? &bullet_->EmptyShape() : nullptr);
  slot.compound.reset();
  for (Collider* member : slot.members) member->Slot().childIndex = -1;
  slot.members.clear();
  slot.dirty = true;
  structureDirty_ = true;
}

void PhysicsWorld::BuildBody(Rigidbody& body) {
  BodySlot& slot = body.Slot();
  slot.members.clear();
  for (Collider* c : colliders_) {
    const ColliderSlot& cs = c->Slot();
    // Triggers and colliders whose shape could not be built stay out of the compound and do not
    // affect the centre of mass.
    if (cs.body == &body && !cs.builtTrigger && cs.shape) slot.members.push_back(c);
  }

  Vector3 centerOfMass(0.0f);
  if (body.explicitCenterOfMass_) {
    centerOfMass = body.centerOfMass_;
  } else {
    // Weighted by the children's bounding volumes.
    Vector3 sum(0.0f);
    float total = 0.0f;
    for (Collider* m : slot.members) {
      const ColliderSlot& cs = m->Slot();
      btVector3 min, max;
      cs.shape->getAabb(btTransform::getIdentity(), min, max);
      const Vector3 extent = FromBt(max - min);
      // The floor gives a flat shape, whose bounds have no volume, a tiny weight, so a body made
      // of flat shapes still gets a centre and the division below has a positive total.
      const float volume = std::max(extent.x * extent.y * extent.z, 1e-9f);
      // The centre of the bounds is taken from the shape's frame into the body's. Bounds of volume
      // 1 centred at x = 0 and of volume 2 centred at x = 3 give (0 * 1 + 3 * 2) / 3 = 2.
      sum += (cs.pose.position + cs.pose.rotation * FromBt((min + max) * 0.5f)) * volume;
      total += volume;
    }
    if (total > 0.0f) centerOfMass = sum / total;
  }
  slot.centerOfMass = centerOfMass;

  btCollisionShape* shape = &bullet_->EmptyShape();
  if (!slot.members.empty()) {
    slot.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(slot.members.size()));
    for (size_t i = 0; i < slot.members.size(); ++i) {
      ColliderSlot& cs = slot.members[i]->Slot();
      // Bullet puts a body's origin at its centre of mass, so the children shift back by it.
      // PlaceBody adds the offset to the node's position and WriteBackBodies takes it off again.
      slot.compound->addChildShape(ToBt(cs.pose.position - centerOfMass, cs.pose.rotation), cs.shape.get());
      // Child i of the compound is members[i]. An index of 0 or more also marks the collider as
      // part of a built compound.
      cs.childIndex = static_cast<int>(i);
    }
    shape = slot.compound.get();
  }

  // Created on the first build only; a later rebuild reuses the Bullet body and so keeps its
  // current velocities.
  if (!slot.body) {
    btRigidBody::btRigidBodyConstructionInfo info(body.mass_, nullptr, shape);
    slot.body = std::make_unique<btRigidBody>(info);
    slot.body->setUserPointer(&body);
    slot.body->setUserIndex(kBodyObject);
    slot.body->setCollisionFlags(slot.body->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    // Without this flag, adding the body would replace its gravity with the world's, and the
    // choice made in ApplyBodyProperties would be lost.
    slot.body->setFlags(slot.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    slot.body->setLinearVelocity(ToBt(body.KeptVelocity()));
    slot.body->setAngularVelocity(ToBt(body.KeptAngularVelocity()));
  } else {
    slot.body->setCollisionShape(shape);
  }
  ApplyBodyProperties(body);
  // Not a teleport: the body is not in the world yet, so there are no bounds to refresh and no old
  // contacts to clear.
  PlaceBody(body, false);
  bullet_->Add(*slot.body);
  slot.inWorld = true;
  slot.dirty = false;
  if (!body.IsKinematic()) slot.body->activate(true);
}

void PhysicsWorld::ApplyBodyProperties(Rigidbody& body) {
  BodySlot& slot = body.Slot();
  btRigidBody& r = *slot.body;
  if (body.IsKinematic()) {
    r.setCollisionFlags(r.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    r.setMassProps(0.0f, btVector3(0, 0, 0));
    r.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    r.setCollisionFlags(r.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    // A fallback for a body without a compound: a tenth of the mass on each axis, so mass 10 gives
    // 1. With a compound, Bullet computes the inertia from the children.
    btVector3 inertia(body.mass_, body.mass_, body.mass_);
    inertia *= 0.1f;
    if (slot.compound) slot.compound->calculateLocalInertia(body.mass_, inertia);
    r.setMassProps(body.mass_, inertia);
    // A body that was kinematic must be able to sleep again. The state has to be forced, because
    // Bullet's plain setter does not leave DISABLE_DEACTIVATION.
    if (r.getActivationState() == DISABLE_DEACTIVATION) r.forceActivationState(ACTIVE_TAG);
  }
  r.updateInertiaTensor();
  // Bullet's damping runs from 0 to 1, so a drag of 5 acts as 1.
  r.setDamping(std::clamp(body.drag_, 0.0f, 1.0f), std::clamp(body.angularDrag_, 0.0f, 1.0f));
  const RigidbodyConstraints c = body.constraints_;
  // A frozen axis gets factor 0, which cancels motion along it: freezing just X gives (0, 1, 1).
  auto factor = [&](RigidbodyConstraints flag) { return HasConstraint(c, flag) ? 0.0f : 1.0f; };
  r.setLinearFactor(btVector3(factor(RigidbodyConstraints::FreezePositionX),
                              factor(RigidbodyConstraints::FreezePositionY),
                              factor(RigidbodyConstraints::FreezePositionZ)));
  r.setAngularFactor(btVector3(factor(RigidbodyConstraints::FreezeRotationX),
                               factor(RigidbodyConstraints::FreezeRotationY),
                               factor(RigidbodyConstraints::FreezeRotationZ)));
  const bool falls = body.useGravity_ && !body.IsKinematic();
  r.setGravity(falls ? ToBt(Settings().gravity) : btVector3(0, 0, 0));
}

void PhysicsWorld::PlaceBody(Rigidbody& body, bool teleport) {
  BodySlot& slot = body.Slot();
  btRigidBody& r = *slot.body;
  const Transform& node = body.transform();
  const Vector3 position = node.Position();
  const Quaternion rotation = node.Rotation();
  // Returns before the stamp is renewed, so the node is looked at again on later syncs and the
  // body follows once its pose is finite.
  if (!IsFinite(position) || !IsFinite(rotation)) {
    if (!slot.badPoseReported) {
      Log::Error(Str("[Physics] ", body.gameObject().Name(), " was moved to a non-finite pose; the body stays"));
    }
    slot.badPoseReported = true;
    return;
  }
  // The centre of mass turns with the node. A node at (1, 0, 0), turned 90 degrees about z, with
  // its centre at (0, 1, 0), puts the Bullet body at (1, 0, 0) + (-1, 0, 0) = (0, 0, 0).
  const btTransform t = ToBt(position + rotation * slot.centerOfMass, rotation);
  if (body.IsKinematic()) {
    // Bullet turns a kinematic body's move into the velocity it pushes others with.
    r.setWorldTransform(t);
    // On a teleport the old interpolation transform stays behind, and the gap between the two is
    // the move. On a build both agree, so placing the body gives it no velocity.
    if (!teleport) r.setInterpolationWorldTransform(t);
  } else {
    r.setCenterOfMassTransform(t);
  }
  slot.nodePosition = position;
  slot.nodeRotation = rotation;
  slot.nodeStamp = Transform::LatestStamp();
  if (teleport && slot.inWorld) {
    // Contacts found at the old place no longer hold; SyncPoses clears them for the listed
    // objects.
    posed_.push_back(&r);
    bullet_->World().updateSingleAabb(&r);
    r.activate(true);
  }
}

// --- stepping ---

void PhysicsWorld::SyncPoses() {
  // Needs a Bullet world, which SyncNow checks. Layers are compared first, since a layer change
  // leaves the shape alone but makes old contacts and the ray targets' layer masks out of date.
  for (Collider* c : colliders_) {
    ColliderSlot& slot = c->Slot();
    if (!slot.shape) continue;
    const int layer = c->gameObject().Layer();
    if (layer != slot.layer) {
      slot.layer = layer;
      ClearContacts(*c);
      bullet_->Targets().MarkStale();
    }
  }
  for (Rigidbody* b : bodies_) {
    BodySlot& slot = b->Slot();
    if (!slot.body || !slot.inWorld) continue;
    const Transform& node = b->transform();
    // Nothing on the way to the root changed: the node is where the body left it.
    if (node.NewestStampUp() <= slot.nodeStamp) continue;
    if (node.Position() != slot.nodePosition || node.Rotation() != slot.nodeRotation) {
      PlaceBody(*b, true);
    } else {
      // Something above the node changed, yet its world pose is the same. Renewing the stamp
      // spares the comparison next time.
      slot.nodeStamp = Transform::LatestStamp();
    }
  }
  for (Collider* c : colliders_) {
    ColliderSlot& slot = c->Slot();
    if (!slot.shape) continue;
    if (slot.body && !slot.builtTrigger) {
      const Transform& bodyNode = slot.body->transform();
      // The collider was moved out from under its body, so a pose relative to that body means
      // nothing. BuildStructure finds the new owner at the end.
      if (!IsUnder(c->transform(), bodyNode)) {
        attachmentsDirty_ = structureDirty_ = true;
        continue;
      }
      const Pose pose = ShapePoseInBody(*c, bodyNode);
      if (pose == slot.pose) continue;
      // A child that merely moved keeps its shape and the compound is rebuilt around it. Scale is
      // built into the shape, so a new scale needs a new shape too.
      if (pose.scale != slot.pose.scale) slot.shapeDirty = true;
      slot.pose = pose;
      slot.body->Slot().dirty = true;
      structureDirty_ = true;
    } else if (slot.object) {
      if (c->transform().NewestStampUp() <= slot.poseStamp) continue;
      const Pose pose = ShapeWorldPose(*c);
      slot.poseStamp = Transform::LatestStamp();
      if (pose == slot.pose) continue;
      // The stored pose is left alone here, as BuildCollider works it out afresh.
      if (pose.scale != slot.pose.scale) {
        slot.shapeDirty = true;
        structureDirty_ = true;
        continue;
      }
      if (!IsFinite(pose.position) || !IsFinite(pose.rotation)) continue;
      slot.pose = pose;
      slot.object->setWorldTransform(ToBt(pose.position, pose.rotation));
      bullet_->World().updateSingleAabb(slot.object.get());
      if (!slot.builtTrigger) posed_.push_back(slot.object.get());
    }
  }
  // Before the structure is rebuilt, while every object listed is still there.
  bullet_->ClearContacts(posed_);
  posed_.clear();
  if (structureDirty_ || attachmentsDirty_) BuildStructure();
}

void PhysicsWorld::Prepare() {
  BuildStructure();
  if (!bullet_) return;
  // Nodes moved after the first query of a frame are not looked at again until the frame or step
  // count changes, or SyncNow is called.
  if (syncedFrame_ != Time::FrameCount() || syncedStep_ != stepCount_) SyncNow();
}

void PhysicsWorld::SyncNow() {
  // Destroyed components go first, so that nothing is built from them. This may also release the
  // Bullet world, hence the check before SyncPoses.
  DropDestroyed();
  BuildStructure();
  syncedFrame_ = Time::FrameCount();
  syncedStep_ = stepCount_;
  if (bullet_) SyncPoses();
}

void PhysicsWorld::EnsureBuilt(Rigidbody& body) {
  // Builds everything pending, not just this body, as the passes of BuildStructure depend on one
  // another.
  if (body.Slot().registered && body.Slot().dirty) BuildStructure();
}

void PhysicsWorld::SnapshotVelocities(float step) {
  for (Rigidbody* b : bodies_) {
    BodySlot& slot = b->Slot();
    if (!slot.body || !slot.inWorld) {
      slot.preStepVelocity = b->KeptVelocity();
      continue;
    }
    btRigidBody& r = *slot.body;
    if (b->IsKinematic()) {
      // The move since the last step divided by its length: 0.1 units in a step of 0.02 gives 5
      // units per second.
      slot.preStepVelocity =
          FromBt(r.getWorldTransform().getOrigin() - r.getInterpolationWorldTransform().getOrigin()) / step;
      b->ClearPending();
      continue;
    }
    // Taken before the pending acceleration goes in, so it is the speed the body had on entering
    // the step.
    slot.preStepVelocity = FromBt(r.getLinearVelocity());
    const Vector3 linear = b->PendingAcceleration();
    const Vector3 angular = b->PendingAngularAcceleration();
    if (linear != Vector3(0.0f) || angular != Vector3(0.0f)) {
      // An acceleration of 10 over a step of 0.02 adds 0.2 to the velocity. Bodies not in the
      // world were skipped above and keep what is pending.
      r.setLinearVelocity(r.getLinearVelocity() + ToBt(linear * step));
      r.setAngularVelocity(r.getAngularVelocity() + ToBt(angular * step));
      r.activate(true);
      b->ClearPending();
    }
  }
}

void PhysicsWorld::WriteBackBodies() {
  for (Rigidbody* b : bodies_) {
    BodySlot& slot = b->Slot();
    // For a kinematic body the node leads and Bullet follows, so nothing is written back.
    if (!slot.body || !slot.inWorld || b->IsKinematic()) continue;
    const btTransform& t = slot.body->getWorldTransform();
    const Quaternion rotation = FromBt(t.getRotation());
    const Vector3 position = FromBt(t.getOrigin()) - rotation * slot.centerOfMass;
    Transform& node = b->transform();
    node.SetPosition(position);
    node.SetRotation(rotation);
    // Read back from the node, because passing through the parent's transform can round the
    // values. SyncPoses compares exactly and would otherwise take the rounding for a move.
    slot.nodePosition = node.Position();
    slot.nodeRotation = node.Rotation();
    slot.nodeStamp = Transform::LatestStamp();
    // Bullet's bounds are from before the solver moved the body; queries until the next step
    // need the final ones.
    if (slot.body->isActive()) bullet_->World().updateSingleAabb(slot.body.get());
  }
}

void PhysicsWorld::FixedStep() {
  const float step = Time::FixedDeltaTime();
  // Written this way round, the test also turns away a step that is not a number.
  if (!(step > 0.0f)) return;
  SyncNow();
  ++stepCount_;
  if (bullet_) {
    SnapshotVelocities(step);
    // With 0 substeps allowed, Bullet takes exactly one step of the given length and saves no
    // remainder for later.
    bullet_->World().stepSimulation(step, 0, step);
    WriteBackBodies();
  }
  // The scene now matches the Bullet world; queries need no sync until something moves.
  syncedFrame_ = Time::FrameCount();
  syncedStep_ = stepCount_;
  // Probing walks a copy, so a wheel added or removed meanwhile does not disturb the loop.
  probing_.assign(wheels_.begin(), wheels_.end());
  for (WheelCollider* wheel : probing_) {
    if (!wheel->IsDestroyed()) wheel->Probe();
  }
  tracker_.Update(bullet_ ? &bullet_->Dispatcher() : nullptr);
}

// --- queries and contacts ---

const RayTargets& PhysicsWorld::CurrentRayTargets() {
  // Callers check first that there is a Bullet world. The list is rebuilt on demand, so several
  // changes between two queries cost one rebuild.
  RayTargets& targets = bullet_->Targets();
  if (targets.Stale()) targets.Rebuild(colliders_);
  return targets;
}

bool PhysicsWorld::Raycast(const Ray& ray, const RayQuery& query, RaycastHit& hit) {
  Prepare();
  return bullet_ && CastRay(bullet_->World(), CurrentRayTargets(), ray, query, hit);
}

void PhysicsWorld::RaycastAll(const Ray& ray, const RayQuery& query, std::vector<RaycastHit>& hits) {
  Prepare();
  hits.clear();
  if (bullet_) CastRayAll(bullet_->World(), CurrentRayTargets(), ray, query, hits);
}

// A standalone collider has its own object, while a compound child shares its body's. Null means
// that the collider is not in the Bullet world at present.
btCollisionObject* PhysicsWorld::ObjectOf(Collider& collider) {
  ColliderSlot& slot = collider.Slot();
  if (slot.object && slot.inWorld) return slot.object.get();
  if (slot.body && slot.childIndex >= 0) {
    BodySlot& bodySlot = slot.body->Slot();
    if (bodySlot.body && bodySlot.inWorld) return bodySlot.body.get();
  }
  return nullptr;
}

void PhysicsWorld::ClearContacts(Collider& collider) {
  if (!bullet_) return;
  // For a compound child this is the whole body's object, so the contacts of its sibling colliders
  // go too.
  if (btCollisionObject* object = ObjectOf(collider)) bullet_->ClearContacts(*object);
}

void PhysicsWorld::ClearAllContacts() {
  if (bullet_) bullet_->ClearAllContacts();
}

void PhysicsWorld::GravityChanged() {
  for (Rigidbody* b : bodies_) {
    BodySlot& slot = b->Slot();
    // A body not built yet picks up the new gravity in BuildBody.
    if (!slot.body) continue;
    const bool falls = b->UseGravity() && !b->IsKinematic();
    slot.body->setGravity(falls ? ToBt(Settings().gravity) : btVector3(0, 0, 0));
    // A sleeping body would not react to the new gravity until something else woke it.
    if (falls) slot.body->activate(true);
  }
}

}  // namespace engine
