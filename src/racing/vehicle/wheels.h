#pragma once
#include <array>
#include <functional>
#include <string>

#include "platform/math/vector_math.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"
#include "racing/vehicle/wheel.h"

// The car's four wheels. The rear ones are the power wheels: the car drives only while one of
// them touches the ground.
class Wheels : public engine::Behaviour {
 public:
  static void DeclareType();

  engine::Ref<Wheel> wheelFL;
  engine::Ref<Wheel> wheelFR;
  engine::Ref<Wheel> wheelRL;
  engine::Ref<Wheel> wheelRR;
  // Front left, front right, rear left, rear right.
  std::array<engine::Ref<Wheel>, 4> allWheels;
  float avgRadius = 0.5f;
  bool skidsEnabled = false;

  void Init();
  Wheel* operator[](int index) const { return allWheels[static_cast<size_t>(index)].Get(); }
  // Makes one wheel's strip of skid marks: the car's name as suffix, the height above the ground.
  using StripMaker = std::function<engine::Behaviour*(const std::string& suffix, float groundOffset)>;
  // Every wheel lays marks on a strip of its own from `makeStrip`.
  void AddSkidmarks(const StripMaker& makeStrip);
  void RemoveSkidmarks();
  void SetSkidIntensity(float intensity);
  // `distance` moved along the heading, turned into degrees of roll.
  void UpdateRotations(float lateralAngle, float distance);
  bool AllOnGround() const;
  bool AnyOnGround() const;
  bool AllPowerWheelsOnGround() const;
  bool AnyPowerWheelOnGround() const;
  engine::Vector3 GetWheelHitNormal() const;
};
