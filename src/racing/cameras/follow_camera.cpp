/*
 * Drives the chase view from LateUpdate once SetTarget has chosen a car. The root copies the car's
 * position; speed, pedals, steering and nitro are folded into one number, speedFactor, which
 * UpdateFieldOfView turns into a lagged dolly offset and from there into a field of view. Jolts
 * and landings arrive through the car's events and knock speedFactor down to -1. The helpers share
 * state, so their order in LateUpdate matters. Once the race has finished, FinishView takes over
 * everything but the root's following.
 */
#include "racing/cameras/follow_camera.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/reflect/type_registry.h"
#include "platform/time/game_time.h"
#include "racing/cameras/track_bg_control.h"
#include "racing/session/race_session.h"
#include "racing/vehicle/car.h"
#include "racing/vehicle/car_controller.h"
#include "racing/vehicle/drivetrain.h"
#include "racing/vehicle/nitro.h"

engine::Ref<FollowCamera> FollowCamera::instance;

namespace math = engine::math;

namespace {

// The finish view looks at the car from its front, three-quarters to the side.
const engine::Quaternion kFinishAnchorRotation(0.1956599f, -0.009833815f, 0.976401f, 0.0908943f);
const engine::Vector3 kFinishCameraPosition(-0.1522874f, 0.8647543f, -3.38911f);
const engine::Quaternion kFinishCameraRotation(0.9982956f, 0.04715635f, -0.03434528f, 0.001621641f);

// Reversing faster than this turns the rig round to look along the direction of travel.
constexpr float kReverseViewSpeed = -3.0f;
// Below this speed (squared: 2) the camera sees speed 1 along the car's heading.
constexpr float kMinSeenSqrSpeed = 4.0f;

}  // namespace

// Fills `cam`, so until this has run Toggle has no camera to switch and the field of view stays
// untouched.
void FollowCamera::Init() {
  worldAnchor.Reset(&gameObject());
  instance.Reset(this);
  cam.Reset(camTransform ? camTransform->GetComponent<engine::Camera>() : nullptr);
  if (RaceSession* race = RaceSession::Current()) {
    // Removing before adding keeps a repeated Init from subscribing twice.
    race->finished.Remove(this, &FollowCamera::RaceFinished);
    race->finished.Add(this, &FollowCamera::RaceFinished);
  }
}

void FollowCamera::Start() {
  currentPosition = basePosition;
  targetPosition = basePosition;
}

void FollowCamera::OnDestroy() {
  if (RaceSession* race = RaceSession::Current()) race->finished.Remove(this, &FollowCamera::RaceFinished);
  // A newer rig may have taken over `instance`; only the current holder clears it.
  if (instance.Get() == this) instance.Reset();
}

void FollowCamera::RaceFinished() { isRaceFinished = true; }

// Moves the jolt and landing subscriptions from the previous car to this one, so that only the
// followed car shakes the view. The car's own references win over a component lookup, and a
// missing part leaves an empty reference that the update steps check for.
void FollowCamera::SetTarget(Car& car) {
  if (Car* before = followed.Get()) {
    before->jolted.Remove(this, &FollowCamera::Shake);
    before->landed.Remove(this, &FollowCamera::Landed);
  }
  followed.Reset(&car);
  car.jolted.Add(this, &FollowCamera::Shake);
  car.landed.Add(this, &FollowCamera::Landed);
  engine::GameObject& object = car.gameObject();
  target.Reset(&object);
  lookTarget = car.cameraLookPoint ? car.cameraLookPoint : target;
  targetDt.Reset(car.dt ? car.dt.Get() : object.GetComponent<Drivetrain>());
  targetRb.Reset(targetDt && targetDt->rb ? targetDt->rb.Get() : object.GetComponent<engine::Rigidbody>());
  targetNitro.Reset(car.nitro ? car.nitro.Get() : object.GetComponent<Nitro>());
  input.Reset(targetDt ? targetDt->input.Get() : nullptr);
  // With a limit of 50 the thresholds become 0, 35, 45 and the largest float, which no speed
  // exceeds, so gear 3 is the top.
  const float limit = targetDt ? targetDt->speedLimit : 0.0f;
  gearChangeTresholds[0] = 0;
  gearChangeTresholds[1] = 0.7f * limit;
  gearChangeTresholds[2] = 0.9f * limit;
  gearChangeTresholds[3] = std::numeric_limits<float>::max();
  RefreshCurrentGear();
  currentUp = car.transform().Up();
}

// Picks the first threshold above the signed speed. With thresholds 0, 35 and 45, a speed of 40
// gives gear 2, standing still gives gear 1, and only reversing gives gear 0.
void FollowCamera::RefreshCurrentGear() {
  const float velo = targetDt ? targetDt->velo : 0.0f;
  currentGear = 3;
  for (int g = 0; g < 4; ++g) {
    if (gearChangeTresholds[g] > velo) {
      currentGear = g;
      return;
    }
  }
}

// Maps air time to a shake factor of 0.05 to 1: one second gives 0.5, and two seconds or more give
// 1.
void FollowCamera::Landed(float timeAirborne) { Shake(math::Clamp(timeAirborne, 0.1f, 2.0f) * 0.5f); }

void FollowCamera::Shake(float factor) {
  isShaking = true;
  shakeMagnitude = baseShakeMagnitude * factor;
  // The same value as braking, so a hit narrows the view at once; UpdateSpeedFactor eases it back
  // over the next frames.
  speedFactor = -1;
}

void FollowCamera::Toggle(bool enable) {
  if (cam) cam->SetEnabled(enable);
  if (enable && cam && TrackBGControl::instance) TrackBGControl::instance->SetPlayerCamera(*cam);
}

// With power 2 and a range of 60 to 90, 100 becomes 95 and 50 becomes 55, so the view still reacts
// beyond its limits, only more weakly.
float FollowCamera::SoftClampFOV(float val, float min, float max, float power) {
  if (val > max) return val + (max - val) / power;
  if (val < min) return min - (min - val) / power;
  return val;
}

void FollowCamera::LateUpdate() {
  if (!target) return;
  const float frame = engine::Time::DeltaTime();
  engine::Transform& root = transform();
  const engine::Transform& car = target->transform();
  root.SetPosition(car.Position());
  // The position is copied outright but the rotation trails: at 60 frames a second each frame
  // closes about 7% of the remaining turn.
  root.SetRotation(math::Slerp(root.Rotation(), car.Rotation(), rootRotationSpeed * frame));

  engine::Vector3 seen = targetRb ? targetRb->Velocity() : engine::Vector3(0.0f);
  // Forward has length 1, so currentVeloMag reads 1 for a car that is standing or crawling.
  if (math::SqrMagnitude(seen) < kMinSeenSqrSpeed) seen = car.Forward();

  if (isRaceFinished) {
    FinishView(frame);
    return;
  }

  const float velo = targetDt ? targetDt->velo : 0.0f;
  targetAngle = velo > kReverseViewSpeed ? 0.0f : 180.0f;
  currentVeloMag = math::Magnitude(seen);

  const bool nitroBurning = targetNitro && targetNitro->on;
  // Must run before NitroShake sets nitroOn, because a burn with nitroOn still false is how the
  // first frame of the kick is recognised. UpdateGear then adjusts the fresh speedFactor before
  // the field of view reads it.
  UpdateSpeedFactor(frame, nitroBurning);
  UpdateGear(frame);
  UpdateFieldOfView(frame);

  if (nitroBurning) {
    NitroShake(frame);
  } else {
    // Rearms the kick and the fade times for the next burn.
    nitroOn = false;
    if (isShaking) ShakeStep(frame);
  }

  if (innerAnchor) {
    currentAngle = math::LerpAngle(currentAngle, targetAngle, 2 * frame);
    innerAnchor->transform().SetLocalEulerAngles(engine::Vector3(0, currentAngle, 0));
  }
  currentUp = math::Lerp(currentUp, car.Up(), frame);
  if (!camTransform) return;
  engine::Transform& camNode = camTransform->transform();
  // The rest position is written back before LookAt, since the aim depends on where the camera
  // stands.
  camNode.SetLocalPosition(basePosition);
  const engine::GameObject* look = lookTarget ? lookTarget.Get() : target.Get();
  camNode.LookAt(look->transform().Position(), currentUp);
}

// Braking sets -1 at once, and a throttle of 0.8 or less eases the factor to 0. Above that it
// eases toward k squared, where k is speed as a share of 20, plus nitro, minus steering. At speed
// 20 driving straight, k is 1 without nitro. During a burn it is 2 in the first second (target 4),
// 1.25 in the next (about 1.56) and 1.5 after that (2.25).
void FollowCamera::UpdateSpeedFactor(float frame, bool nitroBurning) {
  const float brake = input ? input->brake : 0.0f;
  const float throttle = input ? input->throttle : 0.0f;
  if (brake > 0.1f) {
    speedFactor = -1;
    return;
  }
  if (throttle <= 0.8f) {
    speedFactor = math::Lerp(speedFactor, 0.0f, 2 * frame);
    return;
  }
  float k = math::Clamp(currentVeloMag, 0.0f, 20.0f) / 20;
  float rate = frame;
  if (nitroBurning) {
    if (!nitroOn) {
      // The kick: a burst above the burn's own widening, then a slight settle.
      nitroBoostTime = 2 - frame;
      k += 0.5f;
    } else if (nitroBoostTime > 0) {
      k += nitroBoostTime > 1 ? 0.5f : -0.25f;
      nitroBoostTime -= frame;
    }
    k += 0.5f;
    rate = 2 * frame;
  }
  const float steer = input ? std::fabs(input->steer) : 0.0f;
  // Steering up to half lock costs nothing; full lock takes 1 from k.
  k -= 2 * (math::Clamp(steer, 0.5f, 1.0f) - 0.5f);
  speedFactor = math::Lerp(speedFactor, k * k, rate);
}

void FollowCamera::UpdateGear(float frame) {
  int& g = currentGear;
  // Shifting up restarts the lurch. The top threshold is the largest float, so gear 3 never gets
  // in here.
  if (currentVeloMag > gearChangeTresholds[g]) {
    g = std::min(g + 1, 3);
    gearChangeProgress = frame;
    return;
  }
  // Comparing with the threshold two places down leaves a gap against flicker: with a limit of 50,
  // gear 3 is entered above 45 and left below 35.
  if (g >= 2 && currentVeloMag < gearChangeTresholds[g - 2]) g -= 1;
  if (gearChangeProgress < 1) {
    // The lurch first pulls the factor down and then pushes it up, growing within each half:
    // progress 0.3 takes off 0.06 in that frame, and 0.8 adds 0.06.
    if (gearChangeProgress < 0.5f) {
      speedFactor -= gearChangeProgress / 5;
    } else {
      speedFactor += (gearChangeProgress - 0.5f) / 5;
    }
    gearChangeProgress += frame;
  }
}

// Once the lag has settled the dolly magnitude cancels out, leaving minFOV plus the FOV range
// times speedFactor. With the default 60, 80 and 10, factor 1 gives 80, factor 4 gives 140,
// softened to 115, and factor -1 gives 40, softened to 50.
void FollowCamera::UpdateFieldOfView(float frame) {
  currentDynamicMove = dynamicMoveMagnitude * speedFactor;
  targetPosition = engine::Vector3(targetPosition.x, basePosition.y, basePosition.z - currentDynamicMove);
  currentPosition = math::Lerp(currentPosition, targetPosition, 2 * frame);
  // The magnitude is the divisor below, so at 0 the field of view is left alone.
  if (!cam || dynamicMoveMagnitude == 0) return;
  const float f = minFOV + (maxFOV - minFOV) * (basePosition.z - currentPosition.z) / dynamicMoveMagnitude;
  cam->fieldOfView = SoftClampFOV(f, minFOV, maxFOV + nitroBoostFOV, 2);
}

// Called only while targetNitro is set and burning. The strength falls from 1 to 0.5 over the
// first 80% of the burn time read on the first frame: for 5 seconds, the factor is 0.75 after 2
// seconds and 0.5 from 4 seconds on.
void FollowCamera::NitroShake(float frame) {
  if (!nitroOn) {
    nitroShakeMaxFadeTime = targetNitro->TimeLeft();
    nitroShakeCurrFadeTime = nitroShakeMaxFadeTime;
    nitroShakeMinFadeTime = 0.2f * nitroShakeMaxFadeTime;
    nitroOn = true;
    // True when no burn time is left; the widened span keeps the division below finite.
    if (nitroShakeMaxFadeTime <= nitroShakeMinFadeTime) {
      engine::Log::Error("[FollowCam] DivByZero caught");
      nitroShakeMaxFadeTime = nitroShakeMinFadeTime + 1;
    }
  }
  nitroShakeFactor = 0.5f + 0.5f * (nitroShakeCurrFadeTime - nitroShakeMinFadeTime) /
                                (nitroShakeMaxFadeTime - nitroShakeMinFadeTime);
  // Rewritten each frame, so during a burn it overrides a jolt's magnitude and the decay in
  // ShakeStep does not add up.
  shakeMagnitude = nitroShakeMagnitude * nitroShakeFactor;
  nitroShakeCurrFadeTime = std::max(nitroShakeMinFadeTime, nitroShakeCurrFadeTime - frame);
  ShakeStep(frame);
}

void FollowCamera::ShakeStep(float frame) {
  engine::Random& random = engine::Random::Shared();
  // Starting at the centre forces at least one draw. Rejecting points outside the disc keeps all
  // directions equally likely, where the bare square would favour its diagonals.
  engine::Vector2 point(0.0f);
  // A random point of the unit disc; the centre has no direction, so draw again.
  while (point.x * point.x + point.y * point.y > 1.0f || (point.x == 0.0f && point.y == 0.0f)) {
    point = engine::Vector2(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f));
  }
  const engine::Vector2 direction = math::Normalized(point);
  shakeOffset = engine::Vector3(direction.x, direction.y, 0.0f) * shakeMagnitude;
  shakeMagnitude -= shakeDecay * frame;
  if (shakeMagnitude <= 0) {
    shakeMagnitude = 0;
    isShaking = false;
  }
}

// Each part closes a share `frame` of its remaining gap, so the move starts fast and settles
// slowly from wherever the chase view left the rig.
void FollowCamera::FinishView(float frame) {
  if (innerAnchor) {
    engine::Transform& anchor = innerAnchor->transform();
    anchor.SetLocalRotation(math::Slerp(anchor.LocalRotation(), kFinishAnchorRotation, frame));
  }
  if (camTransform) {
    engine::Transform& camNode = camTransform->transform();
    camNode.SetLocalPosition(math::Lerp(camNode.LocalPosition(), kFinishCameraPosition, frame));
    camNode.SetLocalRotation(math::Slerp(camNode.LocalRotation(), kFinishCameraRotation, frame));
  }
  if (cam) cam->fieldOfView = math::Lerp(cam->fieldOfView, finishFieldOfView, frame);
}

void FollowCamera::DeclareType() {

  engine::Reflect<FollowCamera>("FollowCamera")
      .Base<engine::Behaviour>()
      .Field("innerAnchor", &FollowCamera::innerAnchor)
      .Field("camTransform", &FollowCamera::camTransform)
      .Field("basePosition", &FollowCamera::basePosition)
      .Field("dynamicMoveMagnitude", &FollowCamera::dynamicMoveMagnitude)
      .Field("baseShakeMagnitude", &FollowCamera::baseShakeMagnitude)
      .Field("nitroShakeMagnitude", &FollowCamera::nitroShakeMagnitude)
      .Field("shakeDecay", &FollowCamera::shakeDecay)
      .Field("minFOV", &FollowCamera::minFOV)
      .Field("maxFOV", &FollowCamera::maxFOV)
      .Field("nitroBoostFOV", &FollowCamera::nitroBoostFOV);
}
