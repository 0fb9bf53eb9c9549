#pragma once
#include "platform/scene/behaviour.h"

// Asks for 60 frames per second when it is created.
class FramerateSetter : public engine::Behaviour {
 public:
  static void DeclareType();

  void OnCreate() override;
};
