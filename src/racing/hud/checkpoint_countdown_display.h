#pragma once
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

// The checkpoint run's time limit in whole seconds, counting down on the overlay.
class CheckpointCountdownDisplay : public engine::Behaviour {
 public:
  static engine::Ref<CheckpointCountdownDisplay> instance;

  void CountdownFrom(int seconds);
};
