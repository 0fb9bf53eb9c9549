#pragma once
#include <array>

#include "platform/scene/behaviour.h"

class Car;

// Chooses the speed-limit table a computer car drives by. A table entry is a triple: from path
// point, to path point, speed.
class AISpeedLimitsSelector : public engine::Behaviour {
 public:
  static void DeclareType();

  using SpeedLimits = std::array<int, 3>;

  // One stretch over the whole track at speed 100.
  SpeedLimits SelectNormalSpeedLimitsArray(const Car& car) const;
};
