#pragma once
#include <string>
#include <vector>

#include "data/car_params.h"
#include "platform/math/vector_math.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/raycast.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

class Car;
class CarController;
class Nitro;
class Sensors;
class Wheels;

// The arcade car model of every racing car. Once per fixed step it reads the driver, probes the
// ground and writes the body's velocity and the car's rotation itself; the physics engine only
// integrates the body and resolves collisions. Collisions become speed loss and damage on the
// hub. Speeds are length units per second, angles degrees; `step` is the fixed step length.
class Drivetrain : public engine::Behaviour {
 public:
  static void DeclareType();

  engine::Ref<engine::Rigidbody> rb;
  engine::Ref<engine::GameObject> tf;
  engine::Ref<Wheels> wheels;
  engine::Ref<Sensors> sensors;
  engine::Ref<Nitro> nitro;
  engine::Ref<CarController> input;
  engine::Ref<Car> car;

  // Seconds from 0 to 20; the push used before the set-up is loaded.
  float accelTime = 2.0f;
  float maxAccelPower = 10.0f;
  float maxBrakeStrength = 0;
  float maxReversePower = 0;
  float maxSteeringAngle = 0;
  bool isTurning = false;
  float currentSteerAngle = 0;
  float accelPower = 0;
  float reversePower = 0;
  float brakeStrength = 0;
  // Signed speed: the velocity's magnitude with the sign of its forward component.
  float velo = 0;
  float veloAbs = 0;
  float veloDragFactor = 0.995f;
  // The body's velocity in the car's frame.
  engine::Vector3 velocity{0.0f};
  float speedLimit = 300;
  float currentSpeedLimit = 0;
  float forcedSpeedLimit = 0;
  float reverseSpeedLimit = 0;
  float fallFactor = 0;
  bool isCollidingWithWall = false;
  engine::Vector3 hitWallNormal{0.0f};
  engine::Vector3 localHitWallNormal{0.0f};
  bool isDrifting = false;
  bool canDrift = true;
  bool forceDrift = false;
  bool avoidWalls = false;
  float driftFactor = 0;
  // Grip: the largest angle one step turns the velocity toward the heading.
  float maxVeloDeltaAngle = 5;
  float targetMaxVeloDeltaAngle = 5;
  float steeringAngleToApply = 0;
  engine::Vector3 lastPos{0.0f};
  bool showDebug = false;
  uint32_t wallHitMask = 0;
  uint32_t carHitMask = 0;
  // The steering pivot.
  engine::Ref<engine::GameObject> rotateAroundPoint;
  // Holds the car (grid before the start).
  bool forcedStop = false;
  bool drawDebugLines = true;
  float downForceStrength = 3;
  engine::Ref<engine::GameObject> cog;
  float lastRotationAngle = 0;
  bool canHitCar = true;
  float carHitCooldown = 1;
  bool canHitMovingObject = true;
  float movingObjectHitCooldown = 1;
  bool usingMassHack = false;
  std::vector<engine::Ref<engine::Collider>> ignoredColliders;
  engine::Ref<engine::Collider> myCollider;
  bool ignoringColliders = false;

  Drivetrain() { ignoredColliders.reserve(10); }

  void Init();
  // Drives with `driver` from now on; the one before is removed.
  void SetDriver(CarController& driver);
  // Removes the driver, before the race makes the next one: a computer driver takes over the
  // parts the one before leaves on the car.
  void ReleaseDriver();
  void LoadParams(const DrivetrainParams& p);
  void RecalcSpeedLimits();
  void CalcFallFactor();
  void ApplyPlayerMassHack();
  void SetForcedSpeedLimit(float limit);
  void TogglePlayer(bool shouldBePlayer, CarController& driver);
  void ToggleController(bool enable);
  void NitroStarted();
  void NitroStopped();
  void DeactivateNitro();
  // Puts the car at `point`, offset sideways by its racer id, at rest; with speed it leaves
  // along the point's forward axis at 20, or at the speed it had.
  void Reset(engine::GameObject& point, bool withSpeed, bool keepSpeed);
  void WillHitWall(const engine::RaycastHit& hit);
  // Signed speed over the base speed limit.
  float GetVeloFactor() const;
  // Speed times 5, truncated; 0 while held.
  int GetDisplaySpeed() const;
  std::string GetDebugString() const;
  void ToggleDrift(bool enable);
  void ToggleNoCollisions(bool enable);
  void SetDrivetrainType(DrivetrainType type);
  void StoppedCollidingWithWall();
  void AddNitroToSpeedLimits();
  void ApplyNitro();
  float GetLowAcceleration() const;
  void LevelOut();
  // Delayed calls re-arming the hit damage.
  void EnableCarHit();
  void EnableMovingObjectHit();

  void FixedUpdate() override;
  void Update() override;
  void LateUpdate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionStay(const engine::Collision& collision) override;
  void OnCollisionExit(const engine::Collision& collision) override;

 private:
  void RefreshLocalVelocity();
  void ProcessInputs(float step);
  void GripAndDrift(float step);
  void SteeringTarget(float step);
  void MotorForces(float step);
  void ApplySteering(float step);
  void LimitVelocity(float step);
  float GetNextAcceleration(float p, float step) const;
  void ForwardPush(float magnitude);
  void CounterAwayFromWall(const engine::RaycastHit& hit);
  void WallHit(const engine::ContactPoint& contact, float speed);
  void CarHit(const engine::ContactPoint& contact, float speed);
  void TrafficHit(float speed);
  bool NearGround() const;
  engine::Vector3 GroundNormal() const;
  engine::Vector3 GroundCross() const;
  // Limits with a zero or negative top speed kept finite.
  static float SafeLimit(float limit);
  float ReverseLimit() const;
};
