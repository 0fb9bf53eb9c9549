#pragma once
#include "platform/scene/behaviour.h"
#include "platform/schedule/routine.h"

// A shine that sweeps over the free pack's button sprite ("_Progress" of the sprite's own
// material from 1.4 down to -0.4), then again 3 s later until stopped.
class ShineAdColony : public engine::Behaviour {
 public:
  static void DeclareType();
  static constexpr float restartDelay = 3.0f;

  float shineTime = 1.0f;
  bool stop = false;
  bool started = false;
  float val = 0.0f;

  void StartShining();
  // Cancels a pending restart.
  void StopShining();
  engine::Routine StartShiningRoutine();
};
