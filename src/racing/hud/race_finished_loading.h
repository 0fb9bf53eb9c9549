#pragma once
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

// The spinning circle of the race-finished overlay.
class RaceFinishedLoading : public engine::Behaviour {
 public:
  static void DeclareType();

  static constexpr float degreesPerSecond = 50.0f;

  engine::Ref<engine::GameObject> circle;

  void Update() override;
  void Toggle(bool enable);
};
