/*
 * Ties a collider's life on its object to the physics world: enabling adds it, disabling removes
 * it, and changes to its shape or trigger flag are passed on. Calls that only notify or remove go
 * through IfAlive, so they do nothing once the world is gone.
 */
#include "platform/physics/collider.h"

#include "platform/physics/ignored_pairs.h"
#include "platform/physics/physics_slots.h"
#include "platform/physics/physics_world.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"

namespace engine {
namespace {

uint64_t g_nextSerial = 1;

}  // namespace

Collider::Collider() : serial_(g_nextSerial++), slot_(std::make_unique<ColliderSlot>()) {}

// Defined here because ColliderSlot is only forward-declared in the header, and unique_ptr needs
// the full type to delete it.
Collider::~Collider() = default;

void Collider::SetTrigger(bool trigger) {
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  ShapeChanged();
}

// No ShapeChanged is needed: the contact callback asks for EffectiveMaterial when it combines
// values.
void Collider::SetMaterial(std::shared_ptr<PhysicsMaterial> material) { material_ = std::move(material); }

const PhysicsMaterial& Collider::EffectiveMaterial() const {
  return material_ ? *material_ : PhysicsMaterial::Default();
}

Rigidbody* Collider::AttachedRigidbody() const {
  if (!slot_->registered) return nullptr;
  // Prepare has to run before `body` is read from the slot.
  if (PhysicsWorld* world = PhysicsWorld::IfAlive()) world->Prepare();
  return slot_->body;
}

bool Collider::CompareTag(std::string_view tag) const { return HasOwner() && gameObject().CompareTag(tag); }

void Collider::OnEnable() { PhysicsWorld::Get().AddCollider(*this); }

void Collider::OnDisable() {
  if (PhysicsWorld* world = PhysicsWorld::IfAlive()) world->RemoveCollider(*this);
}

void Collider::OnDestroy() {
  OnDisable();
  // Pairs are dropped on destruction only, so they outlast disabling and enabling again.
  IgnoredPairs::Forget(serial_);
}

void Collider::ShapeChanged() {
  if (PhysicsWorld* world = PhysicsWorld::IfAlive()) world->ColliderChanged(*this);
}

void Collider::DeclareType() {

  Reflect<Collider>("Collider")
      .Base<Behaviour>()
      .Field("isTrigger", &Collider::isTrigger_)
      .Field("material", &Collider::material_);
}

}  // namespace engine
