#pragma once
#include "platform/math/vector_math.h"
#include "platform/scene/behaviour.h"

namespace engine {
class Transform;
}

// An inertial strip: the finger's moves add to a speed that moves one local coordinate of the
// object, damped every frame (harder while held), within [start, end]. It sleeps at rest.
class Roller : public engine::Behaviour {
 public:
  static void DeclareType();
  static constexpr float heldDamping = 0.75f;
  static constexpr float freeDamping = 0.9f;

  engine::Transform* tf = nullptr;
  float start = 0.0f;
  float end = 0.0f;
  bool reverse = false;
  engine::Vector3 initialPosition{0.0f};
  float currentCoord = 0.0f;
  float speed = 0.0f;
  float speedFactor = 1.0f;
  float speedSleepTreshold = 0.005f;
  bool isHeld = false;
  engine::Vector2 lastTouchPoint{0.0f};
  float normalizeFactor = 1.0f;
  bool initialized = false;

  void OnCreate() override;
  void Update() override;

  virtual void Init();
  virtual void CalcFactors() {}
  virtual void Pressed(const engine::Vector2& touchPoint);
  virtual void Dragged(const engine::Vector2& touchPoint) {}
  virtual void Released();
  virtual void ApplyMove() {}
  virtual void MoveToStart();
  virtual void MoveToEnd();
};

class HorizontalRoller : public Roller {
 public:
  static void DeclareType();
  void CalcFactors() override;
  void Dragged(const engine::Vector2& touchPoint) override;
  void ApplyMove() override;
};

class VerticalRoller : public Roller {
 public:
  static void DeclareType();
  void CalcFactors() override;
  // The vertical roller always follows the finger.
  void Dragged(const engine::Vector2& touchPoint) override;
  void ApplyMove() override;
};
