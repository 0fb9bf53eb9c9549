#pragma once
#include "platform/scene/ref.h"
#include "racing/vehicle/drive_buttons.h"

class BoolButton;

// The race's touch controls as the player's driver reads them every frame: throttle, brake and
// drift are held, nitro is a switch that each tap of a nitro button flips.
class ControlButtons : public DriveButtons {
 public:
  static void DeclareType();

  engine::Ref<BoolButton> throttleButton;
  engine::Ref<BoolButton> brakeButton;
  engine::Ref<BoolButton> driftButton;
  // Scene wiring only; the switch below is what counts.
  engine::Ref<BoolButton> nitroButton1;
  engine::Ref<BoolButton> nitroButton2;
  bool nitro = false;

  bool Throttle() const;
  bool Brake() const override;
  bool Drift() const override;
  bool Nitro() const override { return nitro; }
  // No steering buttons: the car steers by tilt.
  bool Left() const { return false; }
  bool Right() const { return false; }
  // The nitro buttons call this by name on every touch-down.
  void ToggleNitroAction() { nitro = !nitro; }
  // The car's nitro went out: the next tap lights it again.
  void Reset() override { nitro = false; }
  // The set on or off. Hidden buttons let go first, so a finger held through a pause or the
  // finish does not keep the car braking.
  void Toggle(bool enabled);
};
