/*
 * Gives scripts one view of a body, whether or not Bullet is simulating it. While the body is
 * dynamic and in the world, velocities are read from and written to the Bullet body; otherwise the
 * kept fields stand in. Property setters store their value first and then notify the world, if the
 * body is registered. Continuous pushes gather as pending accelerations until ClearPending, while
 * impulses and velocity changes go straight through the velocity setters.
 */
#include "platform/physics/rigidbody.h"

#include <cmath>

#include "platform/base/log.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/physics_slots.h"
#include "platform/physics/physics_world.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"

namespace engine {
namespace {

constexpr float kMinMass = 1e-7f;

// Null for an unregistered body, so the setters then only store their value.
PhysicsWorld* WorldOf(const Rigidbody& body) { return body.Slot().registered ? PhysicsWorld::IfAlive() : nullptr; }

// Callers return at once on false, so a NaN or infinite vector leaves the body's state as it was.
bool CheckFinite(const Rigidbody& body, const Vector3& v, const char* what) {
  if (IsFinite(v)) return true;
  Log::Error(Str("[Physics] ", what, " of ", body.HasOwner() ? body.gameObject().Name() : std::string("?"),
                 " is not finite; ignored"));
  return false;
}

}  // namespace

Rigidbody::Rigidbody() : slot_(std::make_unique<BodySlot>()) {}

// Defined here because unique_ptr needs the complete BodySlot to delete it, and the header only
// declares that type.
Rigidbody::~Rigidbody() = default;

// Lets the world build the body before answering, so even a const getter can trigger a build. On
// true, slot_->body can be dereferenced.
bool Rigidbody::Built() const {
  if (PhysicsWorld* world = WorldOf(*this)) world->EnsureBuilt(const_cast<Rigidbody&>(*this));
  return slot_->body && slot_->inWorld;
}

void Rigidbody::SetMass(float mass) {
  // AddForce divides by mass_, so zero must not be stored; zero, negative and non-finite masses
  // all become kMinMass.
  if (!std::isfinite(mass) || mass <= 0.0f) {
    Log::Warning(Str("[Physics] Mass ", mass, " of ", HasOwner() ? gameObject().Name() : std::string("?"),
                     " is not positive; using ", kMinMass));
    mass = kMinMass;
  }
  mass_ = mass;
  if (PhysicsWorld* world = WorldOf(*this)) world->BodyPropertiesChanged(*this);
}

Vector3 Rigidbody::Velocity() const {
  if (isKinematic_ || !Built()) return velocity_;
  return FromBt(slot_->body->getLinearVelocity());
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
  if (!CheckFinite(*this, velocity, "Velocity")) return;
  // Without a dynamic body in the world, the value is kept in the field that Velocity() reads
  // under the same condition.
  if (isKinematic_ || !Built()) {
    velocity_ = velocity;
    return;
  }
  slot_->body->setLinearVelocity(ToBt(velocity));
  // Bullet does not move a sleeping body, so a new velocity needs the body awake to take effect.
  slot_->body->activate(true);
}

Vector3 Rigidbody::AngularVelocity() const {
  if (isKinematic_ || !Built()) return angularVelocity_;
  return FromBt(slot_->body->getAngularVelocity());
}

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
  if (!CheckFinite(*this, velocity, "Angular velocity")) return;
  if (isKinematic_ || !Built()) {
    angularVelocity_ = velocity;
    return;
  }
  slot_->body->setAngularVelocity(ToBt(velocity));
  slot_->body->activate(true);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  if (isKinematic_ || !CheckFinite(*this, force, "Force")) return;
  switch (mode) {
    case ForceMode::Force:
      // Stored as an acceleration using the mass at the time of the call: a force of 10 on mass 2
      // adds 5. Calls before the next ClearPending add up.
      pendingAcceleration_ += force / mass_;
      break;
    case ForceMode::Acceleration:
      pendingAcceleration_ += force;
      break;
    case ForceMode::Impulse:
      // An impulse of 10 on mass 2 changes the velocity by 5 at once; later calls already see the
      // result.
      SetVelocity(Velocity() + force / mass_);
      break;
    case ForceMode::VelocityChange:
      SetVelocity(Velocity() + force);
      break;
  }
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
  if (isKinematic_ || !CheckFinite(*this, torque, "Torque")) return;
  if (mode == ForceMode::Acceleration) {
    pendingAngularAcceleration_ += torque;
    return;
  }
  if (mode == ForceMode::VelocityChange) {
    SetAngularVelocity(AngularVelocity() + torque);
    return;
  }
  // The mass-dependent modes go through the world inverse inertia.
  if (!Built()) return;
  const Vector3 change = FromBt(slot_->body->getInvInertiaTensorWorld() * ToBt(torque));
  if (mode == ForceMode::Force) {
    pendingAngularAcceleration_ += change;
  } else {
    SetAngularVelocity(AngularVelocity() + change);
  }
}

// Rotation() turns the torque from the body's frame into the world frame that AddTorque works in.
void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) { AddTorque(Rotation() * torque, mode); }

void Rigidbody::AddExplosionForce(float strength, const Vector3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
  if (!std::isfinite(strength) || !std::isfinite(radius) || !std::isfinite(upwardsModifier) ||
      !CheckFinite(*this, position, "Explosion position")) {
    return;
  }
  // Distance and falloff use the real explosion position; only the direction uses the lowered one.
  // With strength 100, radius 10 and distance 4, the falloff is 0.6 and the push 60. A radius of
  // zero or less skips the fading.
  const Vector3 center = WorldCenterOfMass();
  const float distance = glm::length(center - position);
  if (radius > 0.0f && distance > radius) return;
  const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
  const Vector3 away = center - (position - Vector3(0.0f, upwardsModifier, 0.0f));
  // A centre practically on the lowered point has no direction to normalize, so the push goes
  // straight up.
  const Vector3 direction = glm::length(away) > 1e-6f ? glm::normalize(away) : Vector3(0.0f, 1.0f, 0.0f);
  AddForce(direction * (strength * falloff), mode);
}

void Rigidbody::SetKinematic(bool kinematic) {
  if (kinematic == isKinematic_) return;
  // The live velocities must be saved before the body turns kinematic, because the getters then
  // return these fields.
  if (kinematic && Built()) {
    velocity_ = FromBt(slot_->body->getLinearVelocity());
    angularVelocity_ = FromBt(slot_->body->getAngularVelocity());
  }
  isKinematic_ = kinematic;
  // Pushes queued while dynamic are dropped; otherwise they would still be waiting when the body
  // turns dynamic again.
  if (kinematic) ClearPending();
  if (PhysicsWorld* world = WorldOf(*this)) world->BodyKinematicChanged(*this);
}

void Rigidbody::SetUseGravity(bool useGravity) {
  useGravity_ = useGravity;
  if (PhysicsWorld* world = WorldOf(*this)) world->BodyPropertiesChanged(*this);
}

void Rigidbody::SetDrag(float drag) {
  if (!std::isfinite(drag)) return;
  drag_ = drag;
  if (PhysicsWorld* world = WorldOf(*this)) world->BodyPropertiesChanged(*this);
}

void Rigidbody::SetAngularDrag(float drag) {
  if (!std::isfinite(drag)) return;
  angularDrag_ = drag;
  if (PhysicsWorld* world = WorldOf(*this)) world->BodyPropertiesChanged(*this);
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
  constraints_ = constraints;
  if (PhysicsWorld* world = WorldOf(*this)) world->BodyPropertiesChanged(*this);
}

Vector3 Rigidbody::CenterOfMass() const {
  if (explicitCenterOfMass_) return centerOfMass_;
  // Called only for its effect: the world can build the body before the slot's centre is read.
  Built();
  return slot_->centerOfMass;
}

void Rigidbody::SetCenterOfMass(const Vector3& local) {
  if (!CheckFinite(*this, local, "Centre of mass")) return;
  // From here the stored centre wins over the slot's until ResetCenterOfMass.
  explicitCenterOfMass_ = true;
  centerOfMass_ = local;
  if (PhysicsWorld* world = WorldOf(*this)) world->BodyShapeChanged(*this);
}

void Rigidbody::ResetCenterOfMass() {
  explicitCenterOfMass_ = false;
  if (PhysicsWorld* world = WorldOf(*this)) world->BodyShapeChanged(*this);
}

Vector3 Rigidbody::WorldCenterOfMass() const { return Position() + Rotation() * CenterOfMass(); }

Vector3 Rigidbody::Position() const {
  if (!Built()) return transform().Position();
  const btTransform& t = slot_->body->getWorldTransform();
  // Bullet places the body's origin at the centre of mass, so the rotated offset is taken off to
  // get the object's position. With no rotation, origin (0, 2, 0) and centre (0, 0.5, 0) give (0,
  // 1.5, 0).
  return FromBt(t.getOrigin()) - FromBt(t.getRotation()) * slot_->centerOfMass;
}

Quaternion Rigidbody::Rotation() const {
  if (!Built()) return transform().Rotation();
  return FromBt(slot_->body->getWorldTransform().getRotation());
}

void Rigidbody::Sleep() {
  if (isKinematic_ || !Built()) return;
  // Zeroed first, so that the body does not resume its old motion when it wakes.
  slot_->body->setLinearVelocity(btVector3(0, 0, 0));
  slot_->body->setAngularVelocity(btVector3(0, 0, 0));
  slot_->body->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  if (!isKinematic_ && Built()) slot_->body->activate(true);
}

bool Rigidbody::IsSleeping() const { return Built() && slot_->body->getActivationState() == ISLAND_SLEEPING; }

// Writes only the kept fields; a dynamic body in the world goes on with its Bullet velocities.
void Rigidbody::KeepVelocities(const Vector3& linear, const Vector3& angular) {
  velocity_ = linear;
  angularVelocity_ = angular;
}

void Rigidbody::ClearPending() {
  pendingAcceleration_ = Vector3(0.0f);
  pendingAngularAcceleration_ = Vector3(0.0f);
}

void Rigidbody::OnEnable() { PhysicsWorld::Get().AddBody(*this); }

void Rigidbody::OnDisable() {
  // IfAlive instead of Get, so disabling a body without a living world does nothing.
  if (PhysicsWorld* world = PhysicsWorld::IfAlive()) world->RemoveBody(*this);
}

void Rigidbody::OnDestroy() { OnDisable(); }

void Rigidbody::DeclareType() {
  Reflect<Rigidbody>("Rigidbody")
      .Base<Behaviour>()
      .Field("mass", &Rigidbody::mass_)
      .Field("drag", &Rigidbody::drag_)
      .Field("angularDrag", &Rigidbody::angularDrag_)
      .Field("useGravity", &Rigidbody::useGravity_)
      .Field("isKinematic", &Rigidbody::isKinematic_)
      .Field("constraints", &Rigidbody::constraints_);
}

}  // namespace engine
