#pragma once
#include <vector>

#include "platform/events/event.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

enum class CheckpointPassType { Perfect = 0, Fail = 1 };

// One ring gate of a checkpoint run. Only a lit gate can be passed, and only once.
class Checkpoint : public engine::Behaviour {
 public:
  // Raised once per gate with its number and whether the pass was a perfect one.
  static engine::Event<int, bool> PassedEvent;

  int num = 0;

  void Passed(CheckpointPassType type);
  void Toggle(bool enable);
};
