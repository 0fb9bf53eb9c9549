#include "racing/ai/opponent_hunter.h"

#include <algorithm>
#include <cmath>

#include "platform/base/log.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "racing/vehicle/car.h"
#include "racing/vehicle/drivetrain.h"

namespace {
// Heading error (radians) that gets full lock.
constexpr float kFullLockAngle = 0.35f;
// A car takes damage only from a blow to its right flank: the hunter aims beside its quarry.
constexpr float kFlankOffset = 1.0f;
// The hunter crawls along the path at this speed (m/s) and lets the field come up to it; a
// car passing a crawler meets it at far more than a chaser could ever make up.
constexpr float kLurkSpeed = 3.0f;
// A quarry this far behind the hunter's nose still counts as alongside.
constexpr float kAlongside = 3.0f;
}  // namespace

OpponentHunter* OpponentHunter::TakeOver(Car& car) {
  Drivetrain* dt = car.dt.Get();
  if (!dt) return nullptr;
  // The path follower stays; only the controller that reads it is swapped.
  if (dt->input) engine::Destroy(dt->input.Get());
  auto* hunter = car.gameObject().AddComponent<OpponentHunter>();
  dt->input.Reset(hunter);
  return hunter;
}

Car* OpponentHunter::Nearest() const {
  const engine::Transform& self = transform();
  Car* best = nullptr;
  float bestDistance = chaseReach;
  for (const engine::Ref<Car>& ref : quarry) {
    Car* other = ref.Get();
    if (!other || &other->gameObject() == &gameObject() || other->hitPoints <= 0) continue;
    const engine::Vector3 to = other->transform().Position() - self.Position();
    const float distance = engine::math::Magnitude(to);
    if (distance >= bestDistance || engine::math::Dot(to, self.Forward()) < -kAlongside) continue;
    // Only a car passing on the left shows the hunter its right flank.
    if (engine::math::Dot(to, self.Right()) > 0.0f) continue;
    best = other;
    bestDistance = distance;
  }
  return best;
}

void OpponentHunter::Update() {
  AICarController::Update();
  Drivetrain* dt = GetComponent<Drivetrain>();
  Car* target = Nearest();
  if (!target) {
    if (dt && dt->velo > kLurkSpeed) throttle = 0.0f;
    nitro = false;
    return;
  }
  const engine::Transform& self = transform();
  const engine::Transform& prey = target->transform();
  const engine::Vector3 to = prey.Position() + prey.Right() * kFlankOffset - self.Position();
  const float angle = std::atan2(engine::math::Dot(to, self.Right()), engine::math::Dot(to, self.Forward()));
  steer = std::clamp(angle / kFullLockAngle, -1.0f, 1.0f);
  throttle = 1.0f;
  brake = 0.0f;
  drift = false;
}

void OpponentHunter::DeclareType() {
  engine::Reflect<OpponentHunter>("OpponentHunter").Base<AICarController>();
}
