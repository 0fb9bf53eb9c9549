/*
 * Moves a racing car by rewriting its body's velocity and its rotation in each fixed step. Init
 * has to run first, since the step returns at once without the rigidbody it looks up. FixedUpdate
 * then works in a set order, from driver input through grip, steering target, ground probe and
 * motor to rotation and speed limit, and later stages read members that earlier ones left behind.
 * The collision callbacks store the wall flag and normals that steering and acceleration use in
 * later steps, and pass damage and events to the car.
 */
#include "racing/vehicle/drivetrain.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/extensions/script_extensions.h"
#include "core/extensions/vector3_helper.h"
#include "platform/base/log.h"
#include "platform/physics/physics.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/layers.h"
#include "platform/time/game_time.h"
#include "racing/vehicle/car.h"
#include "racing/vehicle/car_controller.h"
#include "racing/vehicle/nitro.h"
#include "racing/vehicle/sensors.h"
#include "racing/vehicle/wheels.h"

using engine::Vector3;
namespace math = engine::math;

namespace {

// Below this a top speed would turn the speed laws into divisions by zero.
constexpr float kMinSpeedLimit = 1.0f;
// The least share of the speed limit that steering leaves.
constexpr float kMinCornerFactor = 0.2f;

// Zero counts as positive, so a standing car keeps a usable direction instead of having its
// steering multiplied by 0.
float Sign(float x) { return x >= 0 ? 1.0f : -1.0f; }

// A ray from inside the car toward a contact: the car's own body is never a candidate.
bool CastToward(const engine::Rigidbody* self, const Vector3& origin, const Vector3& target, float reach,
                uint32_t mask, engine::RaycastHit& hit) {
  engine::RayQuery query;
  query.maxDistance = reach;
  query.layerMask = mask;
  query.exclude = self;
  return engine::Physics::Raycast(engine::Ray(origin, math::Normalized(target - origin)), hit, query);
}

// A name without a layer gives mask 0, which selects no layer; shifting by a negative count would
// be undefined.
uint32_t LayerMask(const char* name) {
  const int layer = engine::Layers::FromName(name);
  return layer < 0 ? 0u : 1u << layer;
}

}  // namespace

// Written as a comparison so that NaN also ends up at the minimum: any test against NaN is false.
float Drivetrain::SafeLimit(float limit) { return limit >= kMinSpeedLimit ? limit : kMinSpeedLimit; }

// reverseSpeedLimit is 0 until RecalcSpeedLimits has run; the floor of 0.4 keeps the division in
// MotorForces finite.
float Drivetrain::ReverseLimit() const { return std::max(reverseSpeedLimit, 0.4f * kMinSpeedLimit); }

// --- set-up ---

void Drivetrain::Init() {
  engine::GameObject& self = gameObject();
  rb.Reset(self.GetComponent<engine::Rigidbody>());
  tf.Reset(&self);
  wheels.Reset(self.GetComponent<Wheels>());
  if (wheels) wheels->Init();
  sensors.Reset(self.GetComponent<Sensors>());
  if (sensors) sensors->Init();
  nitro.Reset(self.GetComponent<Nitro>());
  car.Reset(self.GetComponent<Car>());
  wallHitMask = LayerMask("TrackWalls");
  carHitMask = LayerMask("Car");
  // forcedSpeedLimit starts at 0 and RecalcSpeedLimits takes the smaller of the two limits, so
  // without this line the car would be held to a speed of 1.
  forcedSpeedLimit = speedLimit;
  RecalcSpeedLimits();
  CalcFallFactor();
  // Without a starting position the first LateUpdate would roll the wheels by the distance from
  // the world origin.
  lastPos = transform().Position();
  if (cog && rb) cog->transform().SetLocalPosition(rb->CenterOfMass());
  // With accelTime 2 this is 10 units of speed per second, so full throttle reaches 20 after 2
  // seconds. LoadParams replaces the value.
  maxAccelPower = 20.0f / (accelTime > 0 ? accelTime : 1.0f);
}

void Drivetrain::SetDriver(CarController& driver) {
  // Setting the current driver again must not remove it, as it stays in use as the input.
  if (input && input.Get() != &driver) input->Remove();
  input.Reset(&driver);
}

void Drivetrain::ReleaseDriver() {
  if (input) input->Remove();
  input.Reset();
}

void Drivetrain::LoadParams(const DrivetrainParams& p) {
  maxAccelPower = p.accelPower;
  maxBrakeStrength = p.brakePower;
  maxReversePower = p.revPower;
  maxSteeringAngle = p.steeringAngle;
  // Both limits are set, so a forced limit from before the load is dropped.
  speedLimit = forcedSpeedLimit = p.maxSpeed;
  RecalcSpeedLimits();
  CalcFallFactor();
}

// Starts from the base values on each call, so repeated calls do not add up. With speedLimit 60
// and forcedSpeedLimit 40 the car gets 40 forward and 16 in reverse; a running nitro with an
// increase of 10 makes that 50 forward and leaves reverse at 16.
void Drivetrain::RecalcSpeedLimits() {
  const float m = SafeLimit(std::min(speedLimit, forcedSpeedLimit));
  currentSpeedLimit = m;
  reverseSpeedLimit = 0.4f * m;
  if (nitro && nitro->on) currentSpeedLimit = m + nitro->maxSpeedIncrease;
}

void Drivetrain::CalcFallFactor() {
  if (usingMassHack || !rb) return;
  fallFactor = rb->Mass() / 1000.0f * 0.35f;
}

// By the formula in CalcFallFactor a mass of 7500 would give 2.625. The flag makes that method
// return early, so a later LoadParams keeps the 0.35 of a 1000 mass car.
void Drivetrain::ApplyPlayerMassHack() {
  if (rb) rb->SetMass(7500);
  usingMassHack = true;
  fallFactor = 0.35f;
}

// Can lower the top speed but not raise it: a value above speedLimit loses in the minimum taken by
// RecalcSpeedLimits.
void Drivetrain::SetForcedSpeedLimit(float limit) {
  forcedSpeedLimit = limit;
  RecalcSpeedLimits();
}

void Drivetrain::TogglePlayer(bool shouldBePlayer, CarController& driver) {
  SetDriver(driver);
  if (shouldBePlayer) forcedSpeedLimit = speedLimit;
}

void Drivetrain::ToggleController(bool enable) {
  if (input) input->Toggle(enable);
}

// RecalcSpeedLimits reads nitro->on, so the flag must already have its new value when this or
// NitroStopped is called.
void Drivetrain::NitroStarted() {
  RecalcSpeedLimits();
  if (car) car->nitroStarted.Raise();
}

void Drivetrain::NitroStopped() {
  RecalcSpeedLimits();
  if (car) car->nitroStopped.Raise();
  if (input) input->ResetNitro();
}

// The driver is told as well, because ProcessInputs lights the nitro again in a step where the
// driver's nitro flag is still set.
void Drivetrain::DeactivateNitro() {
  if (nitro) nitro->Deactivate();
  if (input) input->ResetNitro();
}

void Drivetrain::Reset(engine::GameObject& point, bool withSpeed, bool keepSpeed) {
  // Must be read before the velocity is cleared below. The magnitude has no direction, so with
  // keepSpeed a car that was reversing leaves forward at the same speed.
  const float s = rb ? math::Magnitude(rb->Velocity()) : 0.0f;
  const engine::Transform& p = point.transform();
  const engine::Quaternion rotation = p.Rotation();
  const int racerId = car ? car->id : 0;
  // The offset is turned by the point's rotation: racer 2 stands 2 units along the point's own x
  // axis, so cars with different ids do not share one spot.
  transform().SetPositionAndRotation(p.Position() + rotation * Vector3(static_cast<float>(racerId), 0, 0),
                                     rotation);
  velocity = Vector3(0.0f);
  if (!rb) return;
  rb->SetVelocity(Vector3(0.0f));
  rb->SetAngularVelocity(Vector3(0.0f));
  if (withSpeed) rb->SetVelocity(p.Forward() * (keepSpeed ? s : 20.0f));
}

// --- queries and development switches ---

float Drivetrain::GetVeloFactor() const { return velo / SafeLimit(speedLimit); }

// Uses the unsigned speed, so reversing shows a positive number: 12.39 gives 61 in either
// direction.
int Drivetrain::GetDisplaySpeed() const { return forcedStop ? 0 : static_cast<int>(veloAbs * 5.0f); }

std::string Drivetrain::GetDebugString() const {
  char text[64];
  std::snprintf(text, sizeof(text), "%.2f\n%.2f", static_cast<double>(velocity.z),
                static_cast<double>(math::Magnitude(velocity)));
  return text;
}

void Drivetrain::ToggleDrift(bool enable) {
  if (enable) {
    isDrifting = true;
    return;
  }
  isDrifting = forceDrift;
  RecalcSpeedLimits();
}

// Switching on just sets the flag; OnCollisionEnter then disables a pair of cars when they first
// touch and records the other collider. Switching off makes the recorded colliders solid against
// myCollider again and empties the list.
void Drivetrain::ToggleNoCollisions(bool enable) {
  ignoringColliders = enable;
  if (enable) return;
  for (auto& other : ignoredColliders) {
    if (other && myCollider) engine::Physics::IgnoreCollision(*other, *myCollider, false);
  }
  ignoredColliders.clear();
}

// The type affects nothing but the point ApplySteering turns the car around, for example one unit
// back for RWD. An unsupported type leaves the pivot where it was.
void Drivetrain::SetDrivetrainType(DrivetrainType type) {
  Vector3 pivot;
  switch (type) {
    case DrivetrainType::RWD:
      pivot = Vector3(0, 0, -1);
      break;
    case DrivetrainType::AWD:
      pivot = Vector3(0, 0, 0);
      break;
    case DrivetrainType::FWD:
      pivot = Vector3(0, 0, 1);
      break;
    default:
      engine::Log::Warning(engine::Str("[Drivetrain/Setup] Unsupported type: ", static_cast<int>(type)));
      return;
  }
  if (rotateAroundPoint) rotateAroundPoint->transform().SetLocalPosition(pivot);
}

void Drivetrain::StoppedCollidingWithWall() { isCollidingWithWall = false; }

// Adds to the current limit, so two calls add the increase twice; the next RecalcSpeedLimits
// starts afresh.
void Drivetrain::AddNitroToSpeedLimits() {
  if (nitro) currentSpeedLimit += nitro->maxSpeedIncrease;
}

void Drivetrain::ApplyNitro() { ForwardPush(GetNextAcceleration(accelPower, engine::Time::FixedDeltaTime())); }

float Drivetrain::GetLowAcceleration() const { return engine::Time::FixedDeltaTime() * 0.2f; }

void Drivetrain::LevelOut() {
  if (!rb) return;
  const engine::Transform& t = transform();
  const float a = Vector3Helper::AngleSigned(GroundNormal(), math::Up(), -t.Forward());
  // Roll comes as 0 to 360; wrapping turns 350 into -10, so the torque takes the short way round.
  float r = t.EulerAngles().z;
  if (r > 180) r -= 360;
  // The target is the slope of the ground, not the horizon. A roll 30 degrees off gives a change
  // of -1.5, and the clamp caps it at 3 either way.
  rb->AddRelativeTorque(Vector3(0, 0, -(math::Clamp(r - a, -60.0f, 60.0f) / 20.0f)),
                        engine::ForceMode::VelocityChange);
  // Close to level the spin is damped by 30 percent per call, which keeps the car from swinging
  // past the target.
  if (std::fabs(r - a) < 3) rb->SetAngularVelocity(rb->AngularVelocity() * 0.7f);
}

void Drivetrain::EnableCarHit() { canHitCar = true; }

void Drivetrain::EnableMovingObjectHit() { canHitMovingObject = true; }

// --- the physics step ---

bool Drivetrain::NearGround() const { return sensors && sensors->isNearGround; }

// Not a unit vector in general, as the fallback has the length of gravity. Code that needs a
// rotation axis normalises it.
Vector3 Drivetrain::GroundNormal() const { return sensors ? sensors->groundNormal : -engine::Physics::Gravity(); }

Vector3 Drivetrain::GroundCross() const { return sensors ? sensors->groundCross : transform().Forward(); }

// The speed counts sideways and vertical motion too: a local velocity of (3, 0, -4) gives veloAbs
// 5 and velo -5. The three values are a cache and go stale when the body's velocity or the car's
// rotation changes.
void Drivetrain::RefreshLocalVelocity() {
  velocity = rb ? transform().InverseTransformDirection(rb->Velocity()) : Vector3(0.0f);
  veloAbs = math::Magnitude(velocity);
  velo = veloAbs * Sign(velocity.z);
}

void Drivetrain::FixedUpdate() {
  if (!rb) return;
  const float step = engine::Time::FixedDeltaTime();

  RefreshLocalVelocity();
  ProcessInputs(step);
  // Within 1 degree of the nose there is nothing for grip to correct. The airborne branch of
  // GripAndDrift is skipped by the same test.
  if (math::Angle(rb->Velocity(), transform().Forward()) > 1.0f) GripAndDrift(step);
  SteeringTarget(step);

  // The probe comes after grip and steering target, so those two work with the sensor readings
  // from before this call.
  const bool grounded = sensors ? sensors->FindGround() : false;
  if (grounded) {
    rb->SetVelocity(rb->Velocity() - GroundNormal() * downForceStrength * step * 2.0f);
    if (wheels && wheels->AnyPowerWheelOnGround()) {
      MotorForces(step);
      // Comes on top of the push in MotorForces. The cached velocity is unchanged in between, so
      // with throttle held and no brake the car gets exactly twice the push.
      if (nitro && nitro->on) ForwardPush(GetNextAcceleration(accelPower, step));
    }
    if (avoidWalls && sensors) sensors->SweepSidesForWalls();
    // Collision spin fades rather than stops: at a step of 0.02, 6 percent goes per step.
    rb->SetAngularVelocity(math::Lerp(rb->AngularVelocity(), Vector3(0.0f), step * 3.0f));
  } else {
    // In the air the probe's normal is the negated gravity vector: the car falls with gravity
    // scaled by its fall factor.
    rb->SetVelocity(rb->Velocity() - GroundNormal() * step * fallFactor);
  }

  ApplySteering(step);
  // Motor, fall and steering have changed the body's velocity and the car's frame, so the cached
  // speeds must be renewed before they are compared with the limit.
  RefreshLocalVelocity();
  LimitVelocity(step);
  if (nitro && nitro->on) nitro->Tick();
  // Comes last so that it overrides everything the step added. The vertical speed stays, which
  // lets a held car still drop onto the ground.
  if (forcedStop) {
    const Vector3 v = rb->Velocity();
    rb->SetVelocity(Vector3(0, v.y, 0));
  }
}

// Turns the driver's inputs into amounts for one step: throttle 1, maxAccelPower 10 and a step of
// 0.02 give accelPower 0.2. Later stages must not multiply these by the step again. Without a
// driver all inputs are 0 and the car coasts.
void Drivetrain::ProcessInputs(float step) {
  CarController* in = input.Get();
  const float steer = in ? in->steer : 0.0f;
  const float throttle = in ? in->throttle : 0.0f;
  const float brake = in ? in->brake : 0.0f;
  accelPower = throttle * maxAccelPower * step;
  reversePower = brake * maxReversePower * step;
  brakeStrength = brake * maxBrakeStrength * step;
  currentSteerAngle = steer * maxSteeringAngle * step;

  const bool wantsNitro = in && in->nitro;
  // The order of the tests matters: Activate is reached only for a wanted nitro that is off on a
  // car that is not held, and a refusal resets the driver's request.
  if (wantsNitro && nitro && !nitro->on && !forcedStop && !nitro->Activate()) in->ResetNitro();

  // A car drifts whenever it steers harder than half; the driver's drift flag is not read.
  isTurning = isDrifting = std::fabs(steer) > 0.5f;
  // Runs from 0 at half lock to 1 at full lock, and to 9 for a steer of 5. It is negative below
  // half lock, where SteeringTarget does not use it because the car is not drifting.
  driftFactor = (std::fabs(steer) - 0.5f) * 2.0f;

  // The nitro burns only as long as the driver's flag stays set; losing the driver puts it out
  // too.
  if (nitro && nitro->on && !(in && in->nitro)) DeactivateNitro();
  // Raised in each step, not just on a change, so listeners get the same value repeatedly.
  if (car) car->brakeLightsToggled.Raise(brake > 0.1f);
}

// Turns the velocity toward the heading, or toward its opposite when reversing, by at most
// maxVeloDeltaAngle per step. The speed is unchanged near the ground, as the vector is only
// rotated.
void Drivetrain::GripAndDrift(float step) {
  Vector3 v = rb->Velocity();
  const Vector3 n = GroundNormal();
  const float a = Vector3Helper::AngleSigned(Sign(velocity.z) * GroundCross(), v, n);
  if (NearGround()) {
    if (isDrifting) {
      // Grip grows with the square of the slide angle, so small slides last and wide ones are
      // caught. At a step of 0.02 a slide of 37.5 degrees allows 3 degrees per step, and 75 or
      // more allows 12.
      const float k = math::Clamp01(std::fabs(a) / 75.0f);
      maxVeloDeltaAngle = step * 40.0f * (k * k * 15.0f);
    } else {
      // After a drift or a jump the grip moves toward its target by a third of the step length
      // each time, so it takes seconds to return.
      maxVeloDeltaAngle = math::Lerp(maxVeloDeltaAngle, targetMaxVeloDeltaAngle, step / 3.0f);
    }
    // With a slide of 8 degrees and a limit of 5, this step turns the velocity by -5 and leaves 3.
    const float turn = math::Clamp(-a, -maxVeloDeltaAngle, maxVeloDeltaAngle);
    v = math::AngleAxis(turn, math::Normalized(n)) * v;
  } else {
    // Not applied in the air; it is the grip the car lands with, from which the ground branch
    // recovers. At the speed limit and a step of 0.02 it is 0.6 degrees.
    maxVeloDeltaAngle = math::Clamp01(std::fabs(velocity.z) / SafeLimit(currentSpeedLimit)) * step * 30.0f;
    transform().Rotate(Vector3(step * 10.0f, 0, 0), engine::Space::Self);
    v.y -= step * 10.0f;
  }
  rb->SetVelocity(v);
}

void Drivetrain::SteeringTarget(float step) {
  const float v = veloAbs;
  const float z = velocity.z;
  // Reversing flips the steering, as it does on a real car.
  float a = currentSteerAngle * Sign(z) * 2.0f;

  if (isCollidingWithWall && velo > 0 && NearGround()) {
    // A wall on the right has a normal with negative local x, so steering right differs in sign
    // and is cut to a twentieth. Steering away instead shifts the car off the wall at 2 units per
    // second.
    if (Sign(a) != Sign(localHitWallNormal.x) && std::fabs(a) > 0.01f) {
      a /= 20.0f;  // steering into the wall
    } else if (std::fabs(a) > 0.1f) {
      transform().SetPosition(transform().Position() + hitWallNormal * step * 2.0f);
    }
  }

  // Scales steering down to 0 at standstill, so the car cannot turn on the spot. The boost below
  // makes up for this at low speed: at 5 the factors are 0.5 and 3, together 1.5, and from 10
  // upward both are 1.
  const float low = math::Clamp(v, 0.0f, 10.0f) / 10.0f;
  const float boost = 1.0f + 2.0f * math::Clamp(v * (10.0f - v), 0.0f, 20.0f) / 20.0f;

  if (NearGround()) {
    if (isDrifting) {
      // Dividing by the boost cancels the one in the final product, leaving 0.75 of the angle at
      // full lock.
      a = a * (driftFactor * 0.5f + 1.0f) / (2.0f * boost);
      const float d = std::fabs(Vector3Helper::AngleSigned(GroundCross(), rb->Velocity(), GroundNormal()));
      // Steering is strongest at the start of a slide: four times at 0 degrees, and 2.5 times at
      // 30 degrees with a speedLimit of 60. From 45 degrees on the gain drops out.
      if (d < 45.0f) a = a * (4.0f - 3.0f * d / SafeLimit(speedLimit));
    }
  } else {
    a = 0;
  }
  if (brakeStrength > 0.01f) a *= 1.2f;
  steeringAngleToApply = (z < 0 ? 2.0f : 1.0f) * boost * low * a;
}

// The brake wins over the throttle and doubles as reverse. Above 5 it slows the car; below,
// reversePower pushes it backward and fades toward the reverse limit, so with a limit of 16 half
// the push is left at -8 and none at -16.
void Drivetrain::MotorForces(float step) {
  const Vector3 cross = GroundCross();
  if (brakeStrength > 0.01f) {
    if (velocity.z > 5.0f) {
      rb->SetVelocity(rb->Velocity() - cross * brakeStrength);
    } else {
      rb->SetVelocity(rb->Velocity() -
                      cross * reversePower * (1.0f - std::fabs(velocity.z) / ReverseLimit()));
    }
  } else if (accelPower > 0.01f) {
    ForwardPush(GetNextAcceleration(accelPower, step));
  } else {
    const Vector3 v = rb->Velocity();
    if (math::Magnitude(v) > 1.0f) {
      // These factors apply per step and are not scaled by its length, so a different step length
      // changes how far a car coasts. At 0.02, a factor of 0.995 leaves about 78 percent of the
      // speed after a second.
      rb->SetVelocity(v * (velocity.z > 0 ? veloDragFactor : 0.95f));
    } else {
      rb->SetVelocity(v * 0.5f);
    }
  }
}

// The full push holds up to 20, then shrinks to 0 at the limit: at 30 of 40 a quarter is left.
// Above the limit it turns negative and slows the car. Rolling backward quadruples it, so throttle
// ends a reverse quickly.
float Drivetrain::GetNextAcceleration(float p, float step) const {
  const float z = velocity.z;
  float f = 1.0f;
  if (z > 20.0f) {
    f = 1.0f - z / SafeLimit(currentSpeedLimit);
  } else if (z < 0) {
    f = 4.0f;
  }
  float pushed = f * p;
  if (isCollidingWithWall) pushed *= 0.5f;
  if (isTurning || isDrifting) {
    // In a turn the push blends from its full value at 13.32 to a tiny fixed amount at 40, with an
    // even mix at 26.66, so fast corners cost nearly all acceleration.
    pushed = math::Lerp(pushed, step * 0.2f, math::Clamp01((math::Clamp(z, 13.32f, 40.0f) - 13.32f) / 26.68f));
  }
  return pushed;
}

// Throttle and nitro both pass through here, so forcedStop blocks them in one place. The caller
// must have made sure that rb is set.
void Drivetrain::ForwardPush(float magnitude) {
  if (forcedStop) return;
  rb->SetVelocity(rb->Velocity() + GroundCross() * magnitude);
}

void Drivetrain::ApplySteering(float step) {
  // Smooths the turn: at a step of 0.02 the angle covers 40 percent of the remaining way, so a
  // target of 1 gives 0.4, 0.64, 0.784. In the air the target is 0 and the turn fades out the same
  // way.
  const float y = math::Lerp(lastRotationAngle, steeringAngleToApply, step * 20.0f);
  steeringAngleToApply = y;
  engine::Transform& t = transform();
  // RotateAround also moves the car's position, while Rotate leaves it; against a wall the car
  // therefore turns in place.
  if (isCollidingWithWall || !rotateAroundPoint) {
    t.Rotate(Vector3(0, y, 0), engine::Space::Self);
  } else {
    t.RotateAround(rotateAroundPoint->transform().Position(), t.Up(), y);
  }
  lastRotationAngle = y;
}

void Drivetrain::LimitVelocity(float step) {
  const float steer = input ? input->steer : 0.0f;
  const bool nitroOn = nitro && nitro->on;
  // Computer drivers steer up to five times full lock; there the corner factor would reach 0
  // (and below), stopping the car dead, so a fifth of the limit always stays.
  const float corner = std::max(1.0f - 0.2f * std::fabs(steer) + (nitroOn ? 0.1f : 0.0f), kMinCornerFactor);
  // Full lock leaves 0.8 of the limit, or 0.9 with nitro: a limit of 50 becomes 40 or 45.
  const float limit = currentSpeedLimit * corner;
  if (velo > limit) {
    // The excess decays by the fraction `step` per step instead of being cut.
    rb->SetVelocity(rb->Velocity() * (1.0f + step * (limit / velo - 1.0f)));
  } else if (velo < -ReverseLimit()) {
    // Reverse speed is cut at once, unlike the gradual decay forward: at -20 with a limit of 16
    // the velocity is scaled by 0.8. Both values are negative, so the factor is positive.
    rb->SetVelocity(rb->Velocity() * (-ReverseLimit() / velo));
  }
  RefreshLocalVelocity();
}

void Drivetrain::WillHitWall(const engine::RaycastHit& hit) {
  if (isDrifting) return;
  CounterAwayFromWall(hit);
}

void Drivetrain::CounterAwayFromWall(const engine::RaycastHit& hit) {
  const float step = engine::Time::FixedDeltaTime();
  const float a = Vector3Helper::AngleSigned(hit.normal, transform().Forward(), GroundNormal());
  // The angle is 90 either way when driving along the wall, which gives no correction. Heading 20
  // degrees into it makes 110 and, at a step of 0.02, a turn of about -5.7 back toward parallel.
  float d = (a - 90.0f * Sign(a)) / 7.0f * step * -100.0f;
  if (std::fabs(d) > 2.0f && hit.distance < 5.0f) {
    // Strengthens the correction with speed and nearness: for that -5.7, half the speed limit and
    // a wall 2.5 away multiply it by about 1.56.
    d *= 0.5f * velocity.z / SafeLimit(currentSpeedLimit) + std::fabs(d) / 90.0f + 0.75f + (5.0f - hit.distance) / 5.0f;
  }
  // Has to run between SteeringTarget, which overwrites this angle, and ApplySteering, which uses
  // it.
  steeringAngleToApply += d;
}

// --- per frame ---

void Drivetrain::Update() {
  if (!rb) return;
  // Full skid from 10 degrees between motion and nose; 5 degrees gives 0.5.
  const float i = math::Clamp01(math::Angle(rb->Velocity(), transform().Forward()) / 10.0f);
  if (wheels) wheels->SetSkidIntensity(i);
  // Raised each frame, with 0 when slow, reversing or held, so a listener also hears that the skid
  // has ended.
  if (car) car->skidding.Raise(velo > 1.0f && !forcedStop ? i : 0.0f);
}

void Drivetrain::LateUpdate() {
  const Vector3 position = transform().Position();
  // Rolls the wheels by the distance really covered, so they stand still when the car is blocked.
  if (wheels) wheels->UpdateRotations(currentSteerAngle * 30.0f, math::Distance(position, lastPos) * Sign(velocity.z));
  lastPos = position;
}

// --- collisions ---

void Drivetrain::OnCollisionEnter(const engine::Collision& collision) {
  const float speed = math::Magnitude(collision.relativeVelocity);
  // One collision can bring several contacts; the flags let each kind of hit count once, or a
  // single crash would do damage per contact.
  bool wallDone = false;
  bool carDone = false;
  bool trafficDone = false;
  for (const engine::ContactPoint& contact : collision.contacts) {
    engine::Collider* own = contact.thisCollider;
    engine::Collider* other = contact.otherCollider;
    if (!own || !other) continue;
    if (!wallDone && (other->CompareTag("Walls") || own->CompareTag("Walls"))) {
      wallDone = true;
      if (car) car->crashed.Raise(collision);
      isCollidingWithWall = true;
      WallHit(contact, speed);
    }
    if (!carDone && own->CompareTag("Cars") && other->CompareTag("Cars")) {
      // carDone stays false on this path, so the remaining contacts are also checked and each of
      // their collider pairs is switched off.
      if (ignoringColliders) {
        engine::Physics::IgnoreCollision(*own, *other, true);
        engine::Collider* stranger = own == myCollider.Get() ? other : own;
        const bool known = std::any_of(ignoredColliders.begin(), ignoredColliders.end(),
                                       [stranger](const auto& c) { return c.Get() == stranger; });
        if (!known) ignoredColliders.emplace_back(stranger);
      } else {
        carDone = true;
        if (car) car->crashed.Raise(collision);
        CarHit(contact, speed);
      }
    }
    if (!trafficDone && (other->CompareTag("MovingObjects") || own->CompareTag("MovingObjects"))) {
      trafficDone = true;
      if (car) car->crashed.Raise(collision);
      TrafficHit(speed);
      // The tag may sit on either side of the contact, and listeners need the traffic collider
      // itself.
      engine::Collider& tagged = other->CompareTag("MovingObjects") ? *other : *own;
      if (car) car->trafficStruck.Raise(tagged);
    }
  }
}

void Drivetrain::OnCollisionStay(const engine::Collision& collision) {
  if (!rb) return;
  for (const engine::ContactPoint& contact : collision.contacts) {
    if (!contact.thisCollider || !contact.otherCollider) continue;
    if (!contact.otherCollider->CompareTag("Walls") && !contact.thisCollider->CompareTag("Walls")) continue;
    const Vector3 origin = rb->Position();
    engine::RaycastHit hit;
    if (CastToward(rb.Get(), origin, contact.point, 3.0f, wallHitMask, hit)) {
      hitWallNormal = hit.normal;
      localHitWallNormal = transform().InverseTransformDirection(hit.normal);
    }
    // The first wall contact settles it, even when the ray misses; the normals from before then
    // stay in use.
    return;
  }
}

void Drivetrain::OnCollisionExit(const engine::Collision& collision) {
  if (collision.collider && collision.collider->CompareTag("Walls")) isCollidingWithWall = false;
}

void Drivetrain::WallHit(const engine::ContactPoint& contact, float speed) {
  const engine::Transform& t = transform();
  const Vector3 origin = t.Position();
  engine::RaycastHit hit;
  if (!CastToward(rb.Get(), origin, contact.point, 5.0f, wallHitMask, hit)) {
    engine::Log::Info("WallHit, but no cast");
    return;
  }
  hitWallNormal = hit.normal;
  localHitWallNormal = t.InverseTransformDirection(hit.normal);
  // The normals above are stored even for a light touch, since steering needs them. Speed loss and
  // damage need more than 16 and a hit point ahead of the car's origin.
  if (speed <= 16.0f || t.InverseTransformPoint(hit.point).z <= 0) return;

  // The axis must be a unit vector: in the air the probe's normal is the whole gravity vector,
  // which would skew both angles toward 90.
  const Vector3 axis = math::Normalized(GroundNormal());
  // Facing the wall squarely gives 180 and so a heading of 90; driving along it gives 0.
  const float b = Vector3Helper::AngleSigned(hitWallNormal, t.Forward(), axis);
  // To a thousandth of a degree: a hit at exactly 45 or 22.5 degrees must not fall on the
  // wrong side of its edge through the rounding of the car's rotation.
  const float heading = std::round(std::fabs(b - 90.0f * Sign(b)) * 1000.0f) / 1000.0f;
  const float c = Vector3Helper::AngleSigned(hitWallNormal, rb ? rb->Velocity() : Vector3(0.0f), axis);
  if (car) car->WallHit(c - 90.0f * Sign(c), speed);

  // A heading of 30 costs a quarter of the speed and 1 damage, 60 costs half and 2 damage. At 22.5
  // or less there is no damage, and a tenth of the speed goes if the impact was above 20.
  if (heading > 22.5f && heading < 45.0f) {
    if (rb) rb->SetVelocity(rb->Velocity() * 0.75f);
    if (nitro && nitro->on) DeactivateNitro();
    if (car) car->HitReceived(1, Car::DamageSource::Track);
  } else if (heading >= 45.0f) {
    if (rb) rb->SetVelocity(rb->Velocity() * 0.5f);
    if (car) car->HitReceived(2, Car::DamageSource::Track);
    if (nitro && nitro->on) DeactivateNitro();
  } else if (speed > 20.0f && rb) {
    rb->SetVelocity(rb->Velocity() * 0.9f);
  }
}

void Drivetrain::CarHit(const engine::ContactPoint& contact, float speed) {
  // Comes before the tests below, so even a light touch between cars has this effect.
  if (car) car->EnableDamageForAI();
  if (speed <= 10.0f || !canHitCar) return;
  const Vector3 local = transform().InverseTransformPoint(contact.point);
  // Only a contact on the right flank above the origin damages this car.
  if (!(local.y > 0 && local.x > std::fabs(local.y))) return;
  int damage = 0;
  // 29 gives 2 damage and 20 gives 1. From above 10 up to 18 nothing happens, and the cooldown
  // does not start either.
  if (speed > 28.0f) {
    damage = 2;
  } else if (speed > 18.0f) {
    damage = 1;
  }
  if (damage == 0) return;
  engine::Log::Info(engine::Str("[DT] CarHit: ", damage));
  if (car) car->HitReceived(damage, Car::DamageSource::Car);
  // Further car hits do no damage until the delayed call sets the flag again after carHitCooldown.
  canHitCar = false;
  ScriptExtensions::Invoke(this, &Drivetrain::EnableCarHit, carHitCooldown);
}

// Has its own flag and cooldown, so a recent car hit does not shield against traffic, nor the
// reverse.
void Drivetrain::TrafficHit(float speed) {
  if (speed <= 10.0f || !canHitMovingObject) return;
  if (car) car->HitReceived(1, Car::DamageSource::ObstacleCar);
  canHitMovingObject = false;
  ScriptExtensions::Invoke(this, &Drivetrain::EnableMovingObjectHit, movingObjectHitCooldown);
}

// Lists the tunable fields and the methods reachable by name. Values such as maxBrakeStrength are
// left out, as they come from LoadParams.
void Drivetrain::DeclareType() {

  engine::Reflect<Drivetrain>("Drivetrain")
      .Base<engine::Behaviour>()
      .Field("accelTime", &Drivetrain::accelTime)
      .Field("speedLimit", &Drivetrain::speedLimit)
      .Field("veloDragFactor", &Drivetrain::veloDragFactor)
      .Field("targetMaxVeloDeltaAngle", &Drivetrain::targetMaxVeloDeltaAngle)
      .Field("avoidWalls", &Drivetrain::avoidWalls)
      .Field("rotateAroundPoint", &Drivetrain::rotateAroundPoint)
      .Field("drawDebugLines", &Drivetrain::drawDebugLines)
      .Field("downForceStrength", &Drivetrain::downForceStrength)
      .Field("cog", &Drivetrain::cog)
      .Field("carHitCooldown", &Drivetrain::carHitCooldown)
      .Field("movingObjectHitCooldown", &Drivetrain::movingObjectHitCooldown)
      .Field("myCollider", &Drivetrain::myCollider)
      .Method("EnableCarHit", &Drivetrain::EnableCarHit)
      .Method("EnableMovingObjectHit", &Drivetrain::EnableMovingObjectHit)
      .Method("StoppedCollidingWithWall", &Drivetrain::StoppedCollidingWithWall)
      .Method("LevelOut", &Drivetrain::LevelOut);
}
