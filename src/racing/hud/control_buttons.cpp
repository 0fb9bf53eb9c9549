/*
 * Answers the driver's queries from the pressed flags of the wired buttons and lets go of held
 * ones before the set is hidden. A button that is not wired reads as not pressed. Nitro is kept
 * apart from those flags, as a switch of its own.
 */
#include "racing/hud/control_buttons.h"

#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"
#include "racing/hud/bool_button.h"
#include "racing/hud/nitro_button.h"

namespace {
bool Pressed(const engine::Ref<BoolButton>& button) { return button && button->isPressed; }

// Goes through OnTouchUp instead of clearing the flag, so that a button's own release work runs. A
// button with `keepPressed` still reads pressed afterwards.
void Release(const engine::Ref<BoolButton>& button) {
  if (Pressed(button)) button->OnTouchUp();
}
}  // namespace

bool ControlButtons::Throttle() const { return Pressed(throttleButton); }

bool ControlButtons::Brake() const { return Pressed(brakeButton); }

bool ControlButtons::Drift() const { return Pressed(driftButton); }

void ControlButtons::Toggle(bool enabled) {
  if (!enabled) {
    Release(throttleButton);
    Release(brakeButton);
    Release(driftButton);
    // A finger still on the nitro button would leave it glowing behind the hidden set.
    for (NitroButton* nitro : gameObject().GetComponentsInChildren<NitroButton>(true)) nitro->OnTouchUp();
  }
  gameObject().SetActive(enabled);
}

void ControlButtons::DeclareType() {
  // The nitro buttons find ToggleNitroAction by this string, so the two must stay in step.
  engine::Reflect<ControlButtons>("ControlButtons")
      .Base<engine::Behaviour>()
      .Field("throttleButton", &ControlButtons::throttleButton)
      .Field("brakeButton", &ControlButtons::brakeButton)
      .Field("driftButton", &ControlButtons::driftButton)
      .Field("nitroButton1", &ControlButtons::nitroButton1)
      .Field("nitroButton2", &ControlButtons::nitroButton2)
      .Field("nitro", &ControlButtons::nitro)
      .Method("ToggleNitroAction", &ControlButtons::ToggleNitroAction)
      .Method("Reset", &ControlButtons::Reset);
}
