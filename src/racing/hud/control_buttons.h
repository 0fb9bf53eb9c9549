#pragma once
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

class BoolButton;

// The race's touch controls as the player's driver reads them every frame: brake and drift are
// held, nitro is a switch that each tap of a nitro button flips.
class ControlButtons : public engine::Behaviour {
 public:
  static engine::Ref<ControlButtons> instance;

  engine::Ref<BoolButton> brakeButton;
  engine::Ref<BoolButton> driftButton;
  bool nitro = false;

  void OnCreate() override { instance.Reset(this); }

  bool Brake() const;
  bool Drift() const;
  bool Nitro() const { return nitro; }
  // The nitro buttons call this by name on every touch-down.
  void ToggleNitroAction() { nitro = !nitro; }
  // The car's nitro went out: the next tap lights it again.
  void Reset() { nitro = false; }
};
