#pragma once
#include "platform/math/vector_math.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

class Car;
class CarController;
class Drivetrain;
class Nitro;

// The chase camera rig of the race: its root follows the chosen car, the camera inside the rig
// looks at the car's look point, and its field of view widens with speed and nitro and narrows
// on braking, impacts and hard steering. Reversing turns the rig round; after the race the
// view swings round to the car's front and zooms in.
class FollowCamera : public engine::Behaviour {
 public:
  static void DeclareType();

  static engine::Ref<FollowCamera> instance;

  static constexpr float rootRotationSpeed = 4.0f;
  static constexpr float finishFieldOfView = 34.0f;

  // The rig's root: this behaviour's own node.
  engine::Ref<engine::GameObject> worldAnchor;
  // Child of the root that turns about its up axis (reverse and finish views).
  engine::Ref<engine::GameObject> innerAnchor;
  engine::Ref<engine::GameObject> target;
  engine::Ref<engine::GameObject> lookTarget;
  engine::Ref<engine::Rigidbody> targetRb;
  engine::Ref<Drivetrain> targetDt;
  engine::Ref<Nitro> targetNitro;
  // The camera's node inside the rig.
  engine::Ref<engine::GameObject> camTransform;
  engine::Ref<engine::Camera> cam;
  engine::Ref<CarController> input;

  // The car's speed as the camera sees it.
  float currentVeloMag = 0;
  // The lagged dolly position and its target; only the field of view shows the dolly.
  engine::Vector3 currentPosition{0.0f, 2.0f, -6.0f};
  engine::Vector3 targetPosition{0.0f, 2.0f, -6.0f};
  // The camera's rest position in the inner anchor.
  engine::Vector3 basePosition{0.0f, 2.0f, -6.0f};
  float dynamicMoveMagnitude = 0.5f;
  float currentDynamicMove = 0;
  // The camera's excitement, about -1..4.
  float speedFactor = 0;

  bool isShaking = false;
  float baseShakeMagnitude = 0.2f;
  float nitroShakeMagnitude = 0.05f;
  float shakeMagnitude = 0;
  float shakeDecay = 0.01f;
  // The last shake step's offset in the camera's x-y plane. The camera stays at its rest
  // position: the slow decay would otherwise rock it for seconds after every hit.
  engine::Vector3 shakeOffset{0.0f};

  // Yaw of the inner anchor and its target, degrees.
  float currentAngle = 0;
  float targetAngle = 0;
  engine::Vector3 currentUp{0.0f, 1.0f, 0.0f};

  // The camera has seen the current nitro burn.
  bool nitroOn = false;
  float nitroShakeCurrFadeTime = 0;
  float nitroShakeMaxFadeTime = 0;
  float nitroShakeMinFadeTime = 0;
  float nitroShakeFactor = 0;
  // Seconds left of the nitro kick.
  float nitroBoostTime = 0;

  // Speeds of the gear lurch: 0, 0.7 and 0.9 of the speed limit, then never.
  float gearChangeTresholds[4] = {0, 0, 0, 0};
  int currentGear = 0;
  // Seconds since the last gear lurch; the lurch acts below 1.
  float gearChangeProgress = 0;

  bool isRaceFinished = false;
  float minFOV = 60;
  float maxFOV = 80;
  float nitroBoostFOV = 10;

  void Init();
  void Start() override;
  void OnDestroy() override;
  void LateUpdate() override;

  void RaceFinished();
  void SetTarget(Car& car);
  void RefreshCurrentGear();
  void Shake(float factor);
  void Toggle(bool enable);
  // Halves, for power 2, how far `val` lies outside min..max.
  static float SoftClampFOV(float val, float min, float max, float power);

 private:
  void UpdateSpeedFactor(float frame, bool nitroBurning);
  void UpdateGear(float frame);
  void UpdateFieldOfView(float frame);
  void NitroShake(float frame);
  void ShakeStep(float frame);
  void FinishView(float frame);
  void Landed(float timeAirborne);
  // The followed car, whose jolts and landings shake the view.
  engine::Ref<Car> followed;
};
