#include "racing/hud/control_buttons.h"

#include "racing/hud/bool_button.h"

engine::Ref<ControlButtons> ControlButtons::instance;

bool ControlButtons::Brake() const { return brakeButton && brakeButton->isPressed; }

bool ControlButtons::Drift() const { return driftButton && driftButton->isPressed; }
