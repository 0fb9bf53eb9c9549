#pragma once
#include <string>
#include <vector>

#include "platform/events/event.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

class Car;
class CarController;
class Drivetrain;
class Nitro;
class Sensors;
class Wheels;

// Aims the race camera, the minimap camera and the HUD at a car when the race starts.
class CarDebug : public engine::Behaviour {
 public:
  static void DeclareType();

  engine::Ref<Drivetrain> dt;
  engine::Ref<Nitro> nitro;
  engine::Ref<Sensors> sensors;
  engine::Ref<Wheels> wheels;
  engine::Ref<Car> car;
  engine::Ref<CarController> controller;
  std::vector<engine::Ref<Car>> cars;
  int currentCarIndex = 0;
  std::vector<std::string> trigCntCar;

  // The car selected: the race aims its cameras and HUD at it.
  engine::Event<Car&> carSelected;

  void Init(const std::vector<Car*>& raceCars);
  // Selects the car at `currentCarIndex`; the argument is not used.
  void SetFor(int index);
};
