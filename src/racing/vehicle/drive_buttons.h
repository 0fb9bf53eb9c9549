#pragma once
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

// The touch buttons the player's driver reads every frame. The race's HUD holds them; the
// latest set signs up here, so that a car made before them finds them once they exist.
class DriveButtons : public engine::Behaviour {
 public:
  static engine::Ref<DriveButtons> instance;

  void OnCreate() override { instance.Reset(this); }

  virtual bool Brake() const = 0;
  virtual bool Drift() const = 0;
  virtual bool Nitro() const = 0;
  // The car's nitro went out: the next tap lights it again.
  virtual void Reset() = 0;
};
