#pragma once
#include <cstdint>

#include "platform/math/vector_math.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

class Car;
class Drivetrain;

// The ground probe: whether the car is on the ground, the ground's normal and the forward
// direction along it, time in the air and time without any track below (which resets the car),
// and the side sweep for walls ahead.
class Sensors : public engine::Behaviour {
 public:
  static void DeclareType();

  engine::Ref<engine::Rigidbody> rb;
  engine::Ref<engine::GameObject> tf;
  engine::Ref<Car> car;
  engine::Ref<Drivetrain> dt;
  // Side sweep origins, cast along their forward axes.
  engine::Ref<engine::GameObject> proxSensorLeft;
  engine::Ref<engine::GameObject> proxSensorRight;
  // Origin of the forward ground probe, cast along its forward axis.
  engine::Ref<engine::GameObject> proxSensorFront;
  // Origin of the downward ray.
  engine::Ref<engine::GameObject> carAxis;
  // The car's lowest point: sets the downward reach.
  engine::Ref<engine::GameObject> carBottomPoint;
  // Sets the forward probe's reach.
  engine::Ref<engine::GameObject> carForwardBottomPoint;
  uint32_t groundHitMask = 0;
  uint32_t wallHitMask = 0;
  float groundSearchDistance = 2;
  float forwardGroundSearchDistance = 2;
  bool isNearGround = false;
  engine::Vector3 groundHit{0.0f};
  // Unit while on the ground; in the air the negated gravity vector itself.
  engine::Vector3 groundNormal{0.0f, 9.81f, 0.0f};
  engine::Vector3 groundCross{0.0f, 0.0f, 1.0f};
  bool isGroundBelow = false;
  float timeAirborne = 0;
  float timeFlipped = 0;

  void Init();
  // Once per physics step; whether the car is on the ground.
  bool FindGround();
  void SweepSidesForWalls();

 private:
  void RefreshCross();
};
