#pragma once
#include "racing/vehicle/car_controller.h"

// A keyboard driver for development: the arrow keys (axes "Horizontal" and "Vertical") steer,
// accelerate and brake, space drifts, and each press of the left shift key flips nitro.
class EditorCarController : public CarController {
 public:
  static void DeclareType();

  void Update() override;
};
