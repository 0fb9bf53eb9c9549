#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/math/vector_math.h"
#include "platform/physics/raycast.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

class Car;
class Drivetrain;
class TrackController;

// The computer driver of one car. It follows the track's path points, steers around slower
// cars ahead and away from cars alongside, is stretched or slowed by a rubber band against the
// player's progress, fires nitro in bursts and asks for a reset when it has been stuck.
class AICar : public engine::Behaviour {
 public:
  static void DeclareType();

  // Positive steers right.
  float outputSteer = 0;
  // The skill factor once racing.
  float outputThrottle = 1;
  // The driver itself never brakes.
  float outputBrake = 0;
  bool outputDrift = false;
  // The racer's base skill, and that times the rubber band.
  float aiSkillModifierBase = 1;
  float aiSkillModifier = 1;
  // Strength of the rubber band.
  float aiSkillModifyFactor = 1;
  // Authored: crawl at slowSpeed.
  bool isSlow = false;
  int slowSpeed = 2;
  // A car ahead is in the way unless it is faster than this share of own speed.
  float speedDifParameter = 0.94f;
  // Speed scale of the steering around a car ahead, and its strength (0.2 or 0.4).
  float turnMaxSpeed = 30;
  float aggressionTurnFactor = 0.2f;
  bool nitro = false;

  static constexpr float minSkillFactor = 0.25f;
  static constexpr float maxSkillFactor = 1.75f;
  static constexpr float stuckSpeed = 2.0f;

  void OnCreate() override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;

  // Aims at the nearest path point again (after the car was put back on the track).
  void ForcePointRefresh();
  void SetBaseSkill(float value);
  // Base skill times `mod`; the throttle and top-speed factors follow, clamped to 0.25..1.75.
  void SetSkill(float mod);
  void SetMaxSpeed(float value);
  float OpponentHorizontalDif(const engine::RaycastHit& hit) const;

  // The race is on: nitro bursts begin.
  void RaceStarted();
  // Delayed calls of the bursts.
  void StartNitroBurst();
  void StopNitroBurst();

  // Read by tests and the development overlay.
  int CurrentPathPoint() const { return currentPathObj; }
  float ThrottleFactor() const { return aiSkillThrottleFactor; }
  float MaxSpeedFactor() const { return aiSkillMaxSpeedFactor; }
  float NitroFactor() const { return aiNitroFactor; }
  float BaseMaxSpeed() const { return baseMaxSpeed; }
  float StuckTime() const { return stuckTime; }
  bool IsRaceStarted() const { return raceStarted; }
  bool IsObstacleAhead() const { return isObstacle; }
  bool HasPath() const { return !path.empty(); }

  // The rubber band's skill multiplier for a racer `pointsAhead` path points ahead of the
  // player (negative: behind).
  static float RubberBand(int pointsAhead, float modifyFactor);

 private:
  bool IsOpponentFaster(const Car& other) const;
  bool IsTooCloseToBound(const Car& other, const engine::Vector3& dir) const;
  void GetSteer(bool obstacle, bool isLeft, bool isSideCollision);
  // The car struck by a ray, when it is another car.
  Car* OtherCar(const engine::RaycastHit& hit) const;
  // The other car a ray strikes, or null.
  Car* CastForCar(const engine::Vector3& origin, const engine::Vector3& direction, float reach) const;
  // Stuck cars are put back while somebody drives them: not once wrecked or eliminated.
  bool MayBeReset() const;
  engine::GameObject* CurrentPoint() const;

  float aiNitroFactor = 0;
  float aiSkillThrottleFactor = 1;
  float aiSkillMaxSpeedFactor = 1;
  float aiSkillSteerFactor = 5;
  int currentPathObj = 1;
  float distFromPath = 5;
  int currMaxSpeed = 0;
  float baseMaxSpeed = 50;
  float stuckTime = 0;
  float timeUntilStuck = 3;
  bool raceStarted = false;
  engine::Ref<engine::GameObject> newWayPoint;
  engine::Ref<engine::GameObject> helpTrackPosObj;
  std::vector<engine::Ref<engine::GameObject>> path;
  uint32_t opponentsLayer = 0;
  engine::Ref<engine::GameObject> leftRayPoint;
  engine::Ref<engine::GameObject> rightRayPoint;
  engine::Ref<engine::GameObject> centralPoint;
  bool isObstacle = false;
  std::array<int, 3> speedLimitsArray{};
  engine::Ref<Car> car;
  engine::Ref<Drivetrain> dt;
  // The car's own body, which its rays look past.
  engine::Ref<engine::Rigidbody> body;
  engine::Ref<TrackController> trackController;
};
