#pragma once
#include "platform/scene/behaviour.h"

// Marks a camera that must send no pointer events. The engine's cameras never send any (touches
// reach controls only through the touch dispatchers), so this only reports what it finds.
class EventMaskDisabler : public engine::Behaviour {
 public:
  static void DeclareType();

  void OnCreate() override;
};
