#include "racing/hud/register_controls.h"

#include "core/register_types.h"
#include "platform/render/register_types.h"
#include "racing/hud/bool_button.h"
#include "racing/hud/brake_button.h"
#include "racing/hud/control_buttons.h"
#include "racing/hud/nitro_button.h"
#include "racing/hud/options_bar.h"
#include "racing/hud/options_bar_ingame_slider.h"
#include "racing/hud/swipe_control.h"

void RegisterRacingControlTypes() {
  // The bases: the touch controls of the core and the renderer and camera types.
  engine::RegisterRenderTypes();
  RegisterCoreTypes();
  BoolButton::DeclareType();
  ControlButtons::DeclareType();
  BrakeButton::DeclareType();
  OptionsBar::DeclareType();
  OptionsBarIngameSlider::DeclareType();
  NitroButton::DeclareType();
  SwipeControl::DeclareType();
}
