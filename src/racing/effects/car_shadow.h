#pragma once
#include <cstdint>

#include "platform/math/vector_math.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

// A blob shadow: a flat quad laid on the track under the car, turned with the car's heading.
class CarShadow : public engine::Behaviour {
 public:
  static void DeclareType();

  engine::Ref<engine::GameObject> tf;
  uint32_t trackMask = 0;
  engine::Ref<engine::GameObject> carTransform;
  engine::Vector3 offset{0.0f};

  void OnCreate() override;
  void Update() override;

  void SetForCar(engine::GameObject& car) { carTransform.Reset(&car); }
  void Toggle(bool show);

 private:
  // Where it was last laid, in the world: a shadow under the car's node keeps it there while no
  // track is found, instead of moving with the car.
  bool placed = false;
  engine::Vector3 placedPosition{0.0f};
  engine::Quaternion placedRotation{1, 0, 0, 0};
};
