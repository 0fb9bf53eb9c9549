#pragma once
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

class Car;

// Marks a car's trigger collider, so that track triggers find the car that entered them.
class CarCollider : public engine::Behaviour {
 public:
  static void DeclareType();

  engine::Ref<Car> car;
};
