#pragma once
#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

// Turns each of its nodes about its z axis at its own speed, in degrees per second of game time.
class LoadingSpinner : public engine::Behaviour {
 public:
  static void DeclareType();
  std::vector<engine::Ref<engine::GameObject>> spinners;
  std::vector<float> speeds;

  void Update() override;
};
