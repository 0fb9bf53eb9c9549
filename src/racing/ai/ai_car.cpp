/*
 * Drives a computer car along the track's chain of points by writing steering, throttle and drift
 * outputs. OnCreate finds the components; Start reads the skill, copies the path and subscribes to
 * the race's start. Each Update casts rays for other cars, adjusts the skill by the gap to the
 * player, watches for a stuck car and ends in GetSteer, which aims at the current point and moves
 * on to the next. Until the race starts, Update returns early with straight wheels and full
 * throttle. Nitro runs beside this as two delayed calls that schedule each other.
 */
#include "racing/ai/ai_car.h"

#include <algorithm>
#include <cmath>

#include "core/extensions/script_extensions.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layers.h"
#include "platform/scene/world.h"
#include "platform/time/game_time.h"
#include "racing/ai/ai_manager.h"
#include "racing/ai/ai_speed_limits_selector.h"
#include "racing/session/race_session.h"
#include "racing/track/track_controller.h"
#include "racing/vehicle/car.h"
#include "racing/vehicle/car_controller.h"
#include "racing/vehicle/drivetrain.h"
#include "racing/vehicle/sensors.h"

using engine::Vector3;
namespace math = engine::math;

namespace {

constexpr float kMinForwardReach = 20.0f;
constexpr float kSideReach = 1.0f;
// Compared along the world z axis in IsTooCloseToBound.
constexpr float kBoundMargin = 2.2f;
constexpr float kAvoidOffset = 3.0f;
constexpr float kFirstBurstMin = 2.0f;
constexpr float kFirstBurstMax = 10.0f;
constexpr float kNextBurstMin = 8.0f;
constexpr float kNextBurstMax = 15.0f;
constexpr float kBurstSeconds = 2.0f;
// After the first lap the chain is rejoined at this point.
constexpr int kLapRejoinPoint = 2;

}  // namespace

float AICar::RubberBand(int pointsAhead, float modifyFactor) {
  // The clamp is uneven, so a lead slows the car less than a deficit speeds it up. With
  // modifyFactor 1, 3 points ahead gives 0.6, clamped to 0.5, and a factor of 0.75; 5 points
  // behind gives 1.5.
  const float c = math::Clamp(static_cast<float>(pointsAhead) / 5.0f, -1.0f, 0.5f);
  return 1.0f - c * 0.5f * modifyFactor;
}

void AICar::OnCreate() {
  const int layer = engine::Layers::FromName("Car");
  // A negative index yields an empty mask, because shifting by it would be undefined.
  opponentsLayer = layer < 0 ? 0u : 1u << layer;
  car.Reset(GetComponent<Car>());
  dt.Reset(GetComponent<Drivetrain>());
  body.Reset(GetComponent<engine::Rigidbody>());
  // Added here so that Start finds a selector to ask for the speed limits.
  if (!GetComponent<AISpeedLimitsSelector>()) gameObject().AddComponent<AISpeedLimitsSelector>();
  trackController = TrackController::instance;
}

void AICar::Start() {
  // Only now is the car's set-up loaded: at creation the model still has its built-in limit.
  if (dt) baseMaxSpeed = dt->speedLimit;
  // Second try, for a track controller that was not yet there when this car was created.
  if (!trackController) trackController = TrackController::instance;
  const int id = car ? car->id : 0;
  AISkillData skill = AISkillData::Fallback();
  if (AIManager::instance) {
    skill = AIManager::instance->GetSkillData(id);
  } else {
    engine::Log::Warning(engine::Str("[AI] No AIManager in the scene; car ", id, " drives with skill 1"));
  }
  aiSkillModifierBase = skill.baseSkill;
  // Applies the base skill unchanged until Update brings in the gap to the player.
  SetSkill(1.0f);
  if (trackController && id >= 0 && id < static_cast<int>(trackController->racerDatas.size())) {
    trackController->racerDatas[static_cast<size_t>(id)].skill = aiSkillModifierBase;
  }
  aiSkillModifyFactor = skill.modifier;
  aiNitroFactor = skill.nitroFactor;

  if (const auto* selector = GetComponent<AISpeedLimitsSelector>(); selector && car) {
    speedLimitsArray = selector->SelectNormalSpeedLimitsArray(*car);
  } else {
    // Three entries, because index 2 is read below as the starting limit.
    speedLimitsArray = {1, 1000, 100};
  }

  newWayPoint.Reset(engine::GameObject::Create("NewWayPoint"));
  helpTrackPosObj.Reset(engine::GameObject::Create("HelpTrackPosObj"));

  if (trackController && trackController->points.size() > 3) {
    path = trackController->points;
    const int last = static_cast<int>(path.size()) - 1;
    // Aims one point past the nearest, which may already lie beside or behind the car; the cap
    // keeps the index inside the path.
    currentPathObj = std::min(trackController->GetNearestPointIndex(transform().Position()) + 1, last);
    currMaxSpeed = speedLimitsArray[2];
    SetMaxSpeed(static_cast<float>(currMaxSpeed));
    if (const auto* sensors = GetComponent<Sensors>()) {
      leftRayPoint = sensors->proxSensorLeft;
      rightRayPoint = sensors->proxSensorRight;
      centralPoint = sensors->carAxis;
    }
  } else {
    engine::Log::Warning("[AI] Less than 3 points!");
    // A driver without a path never drives off.
    outputSteer = 0;
    outputThrottle = 0;
    SetEnabled(false);
  }

  RaceSession* race = RaceSession::Current();
  raceStarted = race && race->raceStarted;
  // Listens only while the start is still to come; RaceStarted unsubscribes itself when it runs.
  if (!raceStarted && race) race->started.Add(this, &AICar::RaceStarted);
}

// Drops the subscription so that the race cannot call a destroyed driver. The two helper objects
// must be destroyed by hand, since GetSteer hangs them under track points and not under the car.
void AICar::OnDestroy() {
  if (RaceSession* race = RaceSession::Current()) race->started.Remove(this, &AICar::RaceStarted);
  if (newWayPoint) engine::Destroy(newWayPoint.Get());
  if (helpTrackPosObj) engine::Destroy(helpTrackPosObj.Get());
}

void AICar::RaceStarted() {
  if (RaceSession* race = RaceSession::Current()) race->started.Remove(this, &AICar::RaceStarted);
  raceStarted = true;
  // A driver without nitro (the player's slot) or without a path has no bursts to fire.
  if (aiNitroFactor > 0 && !path.empty()) {
    ScriptExtensions::Invoke(this, &AICar::StartNitroBurst,
                             engine::Random::Shared().Range(kFirstBurstMin, kFirstBurstMax));
  }
}

// Starts a burst and schedules its end: a nitro factor of 1.5 gives 3 seconds. StopNitroBurst then
// schedules the next start after a random pause, so the cycle keeps itself going.
void AICar::StartNitroBurst() {
  nitro = true;
  ScriptExtensions::Invoke(this, &AICar::StopNitroBurst, aiNitroFactor * kBurstSeconds);
}

void AICar::StopNitroBurst() {
  nitro = false;
  ScriptExtensions::Invoke(this, &AICar::StartNitroBurst, engine::Random::Shared().Range(kNextBurstMin, kNextBurstMax));
}

// Picks up the chain again at the point nearest to the car, for use after its position has jumped.
// Without a path the index stays as it is.
void AICar::ForcePointRefresh() {
  if (trackController && !path.empty()) {
    currentPathObj = trackController->GetNearestPointIndex(transform().Position());
  }
}

void AICar::SetBaseSkill(float value) {
  aiSkillModifierBase = value;
  SetSkill(1.0f);
}

void AICar::SetSkill(float mod) {
  aiSkillModifier = aiSkillModifierBase * mod;
  // Only the two factors are clamped; aiSkillModifier keeps the raw product.
  aiSkillThrottleFactor = aiSkillMaxSpeedFactor = math::Clamp(aiSkillModifier, minSkillFactor, maxSkillFactor);
}

void AICar::SetMaxSpeed(float value) {
  if (dt) dt->SetForcedSpeedLimit(value);
}

// Finds the car a hit belongs to by searching upwards from the collider's object. Returns null for
// anything that is not part of a car, and for this car itself.
Car* AICar::OtherCar(const engine::RaycastHit& hit) const {
  if (!hit.collider) return nullptr;
  Car* other = hit.collider->gameObject().GetComponentInParent<Car>();
  return other != car.Get() ? other : nullptr;
}

Car* AICar::CastForCar(const Vector3& origin, const Vector3& direction, float reach) const {
  engine::RayQuery query;
  query.maxDistance = reach;
  query.layerMask = opponentsLayer;
  // Keeps the ray, which starts at or within the car, from stopping at its own body.
  query.exclude = body.Get();
  engine::RaycastHit hit;
  return engine::Physics::Raycast(engine::Ray(origin, direction), hit, query) ? OtherCar(hit) : nullptr;
}

float AICar::OpponentHorizontalDif(const engine::RaycastHit& hit) const {
  const engine::Transform* other = hit.transform();
  return other ? other->Position().z - transform().Position().z : 0.0f;
}

bool AICar::IsOpponentFaster(const Car& other) const {
  const Drivetrain* otherDt = other.dt ? other.dt.Get() : other.GetComponent<Drivetrain>();
  // A car of unknown speed counts as faster, so Update does not treat it as an obstacle.
  if (!otherDt) return true;
  const float ownVelo = dt ? dt->velo : 0.0f;
  // With a parameter of 0.9 and an own speed of 100, the other car counts as faster above 90.
  return otherDt->velo > speedDifParameter * ownVelo;
}

// Returns null for an index outside the path, so callers have to check; GetSteer then leaves the
// outputs untouched.
engine::GameObject* AICar::CurrentPoint() const {
  if (currentPathObj < 0 || currentPathObj >= static_cast<int>(path.size())) return nullptr;
  return path[static_cast<size_t>(currentPathObj)].Get();
}

// Compares the other car with the current point along world z, the margin depending on which way
// it lies. With the point at z 10, a car at 11 in negative z passes (-1 >= -2.2); in positive z
// the car must be below 7.8. Update uses the answer as its left flag.
bool AICar::IsTooCloseToBound(const Car& other, const Vector3& dir) const {
  const engine::GameObject* point = CurrentPoint();
  if (!point) return false;
  const float a = point->transform().Position().z;
  const float b = other.transform().Position().z;
  if (dir.z < 0) return a - b >= -kBoundMargin;
  return a - b > kBoundMargin;
}

bool AICar::MayBeReset() const {
  // A wrecked car is never reset; one without a controller still may be.
  if (!car || car->IsWrecked()) return false;
  // An eliminated car has its driver switched off and coasts to a stop where it is.
  const CarController* input = dt ? dt->input.Get() : nullptr;
  return !input || input->Enabled();
}

void AICar::Update() {
  if (!dt || !car) return;
  const engine::Transform& self = transform();
  const Vector3 forward = self.Forward();
  isObstacle = false;
  bool isLeft = false;
  bool isSideCollision = false;
  // The look-ahead grows with speed: 20 up to a speed of 10, then twice the speed, so 60 at 30.
  const float reach = std::max(kMinForwardReach, 2.0f * dt->velo);

  const Vector3 leftOrigin = leftRayPoint ? leftRayPoint->transform().Position() : self.Position();
  const Vector3 rightOrigin = rightRayPoint ? rightRayPoint->transform().Position() : self.Position();
  const Vector3 leftForward = leftRayPoint ? leftRayPoint->transform().Forward() : forward;
  const Vector3 rightForward = rightRayPoint ? rightRayPoint->transform().Forward() : forward;
  // Two rays run along the car's own heading and two along the sensors' headings; a missing sensor
  // falls back to the car's position and heading.
  const Vector3 rays[4][2] = {
      {leftOrigin, forward}, {rightOrigin, forward}, {leftOrigin, leftForward}, {rightOrigin, rightForward}};
  for (const auto& ray : rays) {
    const Car* other = CastForCar(ray[0], ray[1], reach);
    if (!other) continue;
    const Vector3 toOther = math::Normalized(other->transform().Position() - self.Position());
    // Each ray that meets a car overwrites both flags, so the last such ray decides.
    isLeft = IsTooCloseToBound(*other, toOther);
    isObstacle = !IsOpponentFaster(*other);
  }

  const Vector3 centre = centralPoint ? centralPoint->transform().Position() : self.Position();
  isSideCollision = CastForCar(centre, self.Right(), kSideReach) != nullptr;
  if (isSideCollision) isLeft = false;
  // Cast after the right side, so with cars on both sides the left one sets the flag.
  if (CastForCar(centre, -self.Right(), kSideReach)) {
    isLeft = true;
    isSideCollision = true;
  }

  // At or below this limit the driver stops avoiding and keeps steering for the path point.
  if (static_cast<float>(currMaxSpeed) <= turnMaxSpeed) isObstacle = false;

  // Returning here also keeps the stuck timer from running while the car waits for the start.
  if (!raceStarted) {
    outputSteer = 0;
    outputThrottle = 1;
    outputBrake = 0;
    return;
  }

  // Must come before GetSteer, which turns the resulting factors into the speed limit and the
  // throttle.
  if (trackController) SetSkill(RubberBand(trackController->GetPointDistanceFromPlayer(car->id), aiSkillModifyFactor));

  // Counts only unbroken slowness: one frame at speed, in a forced stop or without the right to a
  // reset clears the timer.
  if (dt->velo < stuckSpeed && !dt->forcedStop && MayBeReset()) {
    stuckTime += engine::Time::DeltaTime();
    if (stuckTime > timeUntilStuck) {
      // Cleared first, so another reset needs a full new wait.
      stuckTime = 0;
      if (RaceSession* race = RaceSession::Current()) race->ResetCar(car->id);
    }
  } else {
    stuckTime = 0;
  }

  GetSteer(isObstacle, isLeft, isSideCollision);
}

void AICar::GetSteer(bool obstacle, bool isLeft, bool isSideCollision) {
  engine::GameObject* point = CurrentPoint();
  if (!point || !newWayPoint || !helpTrackPosObj) return;
  const engine::Transform& self = transform();
  engine::Transform& wayPoint = newWayPoint->transform();
  engine::Transform& helper = helpTrackPosObj->transform();
  // Parented before the local position is set, so that the sideways offset is measured along the
  // point's own axes.
  wayPoint.SetParent(&point->transform(), false);
  helper.SetParent(&point->transform(), false);
  const float offset = obstacle ? (isLeft ? -kAvoidOffset : kAvoidOffset) : 0.0f;
  wayPoint.SetLocalPosition(Vector3(offset, 0, 0));
  wayPoint.SetLocalRotation(math::Identity());
  helper.SetPositionAndRotation(self.Position(), self.Rotation());

  // Uses the car's own height, so a point above or below the road does not add to the distance. Of
  // the shifted way point only z is taken; x comes from the point itself.
  const Vector3 target(point->transform().Position().x, self.Position().y, wayPoint.Position().z);
  const Vector3 local = self.InverseTransformPoint(target);
  const float distance = math::Magnitude(local);

  if (obstacle) {
    aggressionTurnFactor = dt->velo > 0.75f * turnMaxSpeed ? 0.4f : 0.2f;
    const float room = static_cast<float>(currMaxSpeed) - 10.0f;
    // The swerve weakens as speed nears the limit less 10. With a limit of 110, a speed of 50 and
    // a factor of 0.4 it is 0.4 * (1 - 0.5) = 0.2, negated when the left flag is set.
    outputSteer = aggressionTurnFactor * (1.0f - (room != 0 ? dt->velo / room : 0.0f));
    if (isLeft) outputSteer = -outputSteer;
  } else {
    // Up to five times full lock: the vehicle model's drift, steering rate and corner limit
    // take it as it is.
    outputSteer = distance > 0 ? local.x / distance * aiSkillSteerFactor : 0.0f;
    // Judged before the limit below, which would otherwise keep the value under 0.8 and suppress
    // the drift.
    outputDrift = std::fabs(outputSteer) > 0.8f;
    // Holds back only steering towards the car alongside: 0.6 to the right with a car on the right
    // becomes 0.1, while steering away keeps its full strength.
    if (isSideCollision && ((outputSteer <= 0 && isLeft) || (outputSteer > 0 && !isLeft))) {
      outputSteer = math::Clamp(outputSteer, -0.1f, 0.1f);
    }
  }

  // The distance at which a point counts as reached grows with speed: 9 up to 180, 10 at 200, and
  // 20 from 400 on.
  distFromPath = math::Clamp(dt->velo / 20.0f, 9.0f, 20.0f);
  // The speed test keeps a standing car from running through the points, one each frame.
  if (distance <= distFromPath && dt->velo > 0.02f) {
    currentPathObj += 1;
    if (currentPathObj >= static_cast<int>(path.size())) currentPathObj = kLapRejoinPoint;
  }

  // Set anew on each pass, so a change of isSlow or of the skill takes effect at once; slowSpeed
  // replaces the skill-scaled limit altogether.
  SetMaxSpeed(isSlow ? static_cast<float>(slowSpeed) : baseMaxSpeed * aiSkillMaxSpeedFactor);
  outputThrottle = aiSkillThrottleFactor;
}

// Leaves out the path, the clamped skill factors and the stuck timer, which Start and Update work
// out while running.
void AICar::DeclareType() {
  engine::Reflect<AICar>("AICar")
      .Base<engine::Behaviour>()
      .Field("outputSteer", &AICar::outputSteer)
      .Field("outputThrottle", &AICar::outputThrottle)
      .Field("outputBrake", &AICar::outputBrake)
      .Field("outputDrift", &AICar::outputDrift)
      .Field("aiSkillModifierBase", &AICar::aiSkillModifierBase)
      .Field("aiSkillModifier", &AICar::aiSkillModifier)
      .Field("aiSkillModifyFactor", &AICar::aiSkillModifyFactor)
      .Field("isSlow", &AICar::isSlow)
      .Field("slowSpeed", &AICar::slowSpeed)
      .Field("speedDifParameter", &AICar::speedDifParameter)
      .Field("turnMaxSpeed", &AICar::turnMaxSpeed)
      .Field("aggressionTurnFactor", &AICar::aggressionTurnFactor)
      .Field("nitro", &AICar::nitro)
      .Method("RaceStarted", &AICar::RaceStarted)
      .Method("StartNitroBurst", &AICar::StartNitroBurst)
      .Method("StopNitroBurst", &AICar::StopNitroBurst)
      .Method("ForcePointRefresh", &AICar::ForcePointRefresh);
}
