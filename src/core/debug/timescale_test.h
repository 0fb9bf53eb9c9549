#pragma once
#include "platform/scene/behaviour.h"

// A development button, "Slow", that stops game time (scale 0).
class TimescaleTest : public engine::Behaviour {
 public:
  static void DeclareType();

  void Update() override;
};
