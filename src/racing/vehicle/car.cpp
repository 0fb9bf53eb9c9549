/*
 * Keeps a car's hit points and state flags, and forwards driving commands to its drivetrain and
 * nitro. Init must run before LoadParams: it finds the components that LoadParams fills, and it
 * resets the hit points to the maximum. Contacts, damage and reset requests leave as events, so
 * the car does not need to know its listeners. Once `wrecked` is set, nothing here clears it, and
 * damage, healing and driving after a pause are refused. Calls for a component the car lacks do
 * nothing.
 */
#include "racing/vehicle/car.h"

#include <algorithm>

#include "core/extensions/script_extensions.h"
#include "platform/base/log.h"
#include "platform/math/vector_math.h"
#include "platform/physics/rigidbody.h"
#include "platform/reflect/type_registry.h"
#include "racing/vehicle/car_controller.h"
#include "racing/vehicle/drivetrain.h"
#include "racing/vehicle/nitro.h"
#include "racing/vehicle/wheels.h"

namespace math = engine::math;

void Car::Init(int racerId, bool player, const std::string& playerName) {
  engine::GameObject& self = gameObject();
  dt.Reset(self.GetComponent<Drivetrain>());
  nitro.Reset(self.GetComponent<Nitro>());
  wheels.Reset(self.GetComponent<Wheels>());
  id = racerId;
  isPlayer = player;
  // Player 0 called Ann becomes "CarPlayer0 (Ann)".
  self.SetName(engine::Str(player ? "CarPlayer" : "CarAI", racerId, " (", playerName, ")"));
  hitPoints = maxHitPoints;
  if (dt) {
    dt->Init();
    if (player) dt->ApplyPlayerMassHack();
  }
}

void Car::LoadParams(const CarParams& p) {
  // The maximum is held at 0 or above first, so the clamp below has ordered bounds. A maximum of
  // 10 with 14 current points gives 10.
  maxHitPoints = std::max(p.hitPoints, 0);
  hitPoints = std::clamp(p.currentHitPoints, 0, maxHitPoints);
  painted.Raise(p.color);
  if (dt) dt->LoadParams(p.dtParams);
  if (nitro) nitro->LoadParams(p.nitroParams);
}

void Car::HitReceived(int damage, DamageSource source) {
  // A car already at zero is turned away here, so further hits do not raise `destroyed` again.
  if (hitPoints <= 0 || !canReceiveDamage || wrecked) return;
  hasReceivedAnyDamage = true;
  // Computer cars take wall and traffic damage only shortly after touching another car.
  if (!isPlayer && source != DamageSource::Car && !aiDamageEnabled) return;
  hitPoints -= damage;
  if (hitPoints > 0) return;
  // Overkill is cut to zero before listeners run: 3 points minus 5 damage is stored as 0, not -2.
  hitPoints = 0;
  destroyed.Raise(*this);
}

void Car::EnableDamageForAI() {
  if (isPlayer) return;
  aiDamageEnabled = true;
  // The window closes by itself through a call scheduled 2 seconds ahead.
  ScriptExtensions::Reinvoke(this, &Car::DisableDamageForAI, 2.0f);
}

void Car::DisableDamageForAI() { aiDamageEnabled = false; }

void Car::HealPoints(int points) {
  if (wrecked) return;
  hitPoints = std::min(maxHitPoints, hitPoints + points);
}

void Car::HealPerc(float fraction) {
  if (wrecked) return;
  // The share is of the maximum, not of what is left, and the fraction of a point is dropped: 0.25
  // of 10 heals 2.
  hitPoints = std::min(maxHitPoints, hitPoints + static_cast<int>(static_cast<float>(maxHitPoints) * fraction));
}

void Car::Heal() {
  if (wrecked) return;
  hitPoints = maxHitPoints;
}

void Car::RefillNitro(int tanks) {
  if (nitro) nitro->RefillTanks(tanks);
}

void Car::SetDriver(CarController& driver) {
  if (dt) dt->SetDriver(driver);
}

void Car::ReleaseDriver() {
  if (dt) dt->ReleaseDriver();
}

void Car::TogglePlayerControlled(bool shouldBePlayer, CarController& driver) {
  if (dt) dt->TogglePlayer(shouldBePlayer, driver);
  isPlayer = shouldBePlayer;
}

void Car::ToggleInput(bool enable) {
  if (dt) dt->ToggleController(enable);
}

void Car::ToggleForceStop(bool enable) {
  if (dt) dt->forcedStop = enable;
}

void Car::Reset(engine::GameObject& point, bool withSpeed, bool keepSpeed) {
  if (dt) dt->Reset(point, withSpeed, keepSpeed);
}

// Only raises the request; the listener decides where the car goes and can then call Reset with
// that point.
void Car::ResetMe() {
  resetRequested.Raise(*this);
}

void Car::Stop() {
  engine::Rigidbody* body = gameObject().GetComponent<engine::Rigidbody>();
  if (body) {
    // The velocity is read before the body turns kinematic, while it is still the driving
    // velocity.
    savedVelocity = body->Velocity();
    body->SetKinematic(true);
  }
  if (dt) dt->SetEnabled(false);
}

void Car::Resume() {
  engine::Rigidbody* body = gameObject().GetComponent<engine::Rigidbody>();
  if (body) {
    // The body has to leave kinematic mode before it is given its velocity back, so that the
    // physics carries it on.
    body->SetKinematic(false);
    body->SetVelocity(savedVelocity);
  }
  // A wreck coasts on under gravity but never drives again.
  if (dt && !wrecked) dt->SetEnabled(true);
}

void Car::Explode() {
  if (wrecked) return;
  // Set before anything else, so a second call returns at once and a car without a rigidbody still
  // counts as wrecked.
  wrecked = true;
  if (dt) dt->SetEnabled(false);
  engine::Rigidbody* body = gameObject().GetComponent<engine::Rigidbody>();
  if (!body) return;
  body->AddExplosionForce(3.0f, transform().Position(), 0.0f, 2.0f, engine::ForceMode::VelocityChange);
  body->SetUseGravity(true);
}

void Car::WallHit(float angle, float speed) {
  // Grazes of 3 or less in either direction do not shake the camera.
  if (std::abs(angle) <= 3.0f) return;
  // Both factors have a floor, so the weakest hit still gives 0.5 * 0.25 = 0.125, and the
  // strongest gives 1. Angle 8 at speed 10 gives 0.8 * 0.5 = 0.4.
  jolted.Raise(math::Clamp(angle, 5.0f, 10.0f) / 10.0f * math::Clamp(speed, 5.0f, 20.0f) / 20.0f);
}

void Car::CarLanded(float timeAirborne) {
  landed.Raise(timeAirborne);
}

void Car::CollidedWithSomething(float magnitude) {
  jolted.Raise(math::Clamp(magnitude, 0.0f, 30.0f));
}

// The hub is never switched off, so the car's contacts reach its listeners even while it is
// paused or wrecked.
void Car::OnCollisionEnter(const engine::Collision& collision) { touched.Raise(collision); }
void Car::OnCollisionStay(const engine::Collision& collision) { scraping.Raise(collision); }
void Car::OnCollisionExit(const engine::Collision& collision) { scrapeEnded.Raise(collision); }

std::string Car::GetDebugString() const { return engine::Str(hitPoints, "/", maxHitPoints); }

void Car::DeclareType() {

  engine::Reflect<Car>("Car")
      .Base<engine::Behaviour>()
      .Field("maxHitPoints", &Car::maxHitPoints)
      .Field("cameraLookPoint", &Car::cameraLookPoint)
      .Method("DisableDamageForAI", &Car::DisableDamageForAI)
      .Method("ResetMe", &Car::ResetMe)
      .Method("Heal", &Car::Heal)
      .Method("Stop", &Car::Stop)
      .Method("Resume", &Car::Resume)
      .Method("Explode", &Car::Explode);
}
