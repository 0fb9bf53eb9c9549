#pragma once
#include <vector>

#include "platform/scene/ref.h"
#include "racing/ai/ai_car_controller.h"

class Car;

// A test driver (the --hunt switch): the computer driver follows the track, but whenever a
// racing opponent is close ahead it steers straight at it at full throttle, so destruction
// races end by wrecks rather than by the clock.
class OpponentHunter : public AICarController {
 public:
  static void DeclareType();

  // Opponents further than this are left to the path.
  static constexpr float chaseReach = 20.0f;

  // Hands `car`'s driving to a hunter, keeping its computer driver to follow the path.
  static OpponentHunter* TakeOver(Car& car);

  // The cars it may hunt; its own car among them is skipped.
  std::vector<engine::Ref<Car>> quarry;

  void Update() override;

 private:
  Car* Nearest() const;
};
