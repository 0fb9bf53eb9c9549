#include "racing/hud/register_controls.h"

#include "core/register_types.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/register_types.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/resources/resources.h"
#include "platform/scene/ref.h"
#include "racing/hud/bool_button.h"
#include "racing/hud/brake_button.h"
#include "racing/hud/control_buttons.h"
#include "racing/hud/nitro_button.h"
#include "racing/hud/options_bar.h"
#include "racing/hud/options_bar_ingame_slider.h"
#include "racing/hud/swipe_control.h"

void RegisterRacingControlTypes() {
  using engine::Behaviour;
  using engine::Reflect;
  // The bases: the touch controls of the core and the renderer and camera types.
  engine::RegisterRenderTypes();
  RegisterCoreTypes();

  Reflect<BoolButton>("BoolButton")
      .Base<MultiTouchable>()
      .Field("isPressed", &BoolButton::isPressed)
      .Field("keepPressed", &BoolButton::keepPressed);
  Reflect<ControlButtons>("ControlButtons")
      .Base<Behaviour>()
      .Field("throttleButton", &ControlButtons::throttleButton)
      .Field("brakeButton", &ControlButtons::brakeButton)
      .Field("driftButton", &ControlButtons::driftButton)
      .Field("nitroButton1", &ControlButtons::nitroButton1)
      .Field("nitroButton2", &ControlButtons::nitroButton2)
      .Field("nitro", &ControlButtons::nitro)
      .Method("ToggleNitroAction", &ControlButtons::ToggleNitroAction)
      .Method("Reset", &ControlButtons::Reset);
  Reflect<BrakeButton>("BrakeButton")
      .Base<BoolButton>()
      .Field("brakeRenderer", &BrakeButton::brakeRenderer)
      .Field("brakeTf", &BrakeButton::brakeTf)
      .Field("color", &BrakeButton::color)
      .Field("currentAlpha", &BrakeButton::currentAlpha)
      .Field("cam", &BrakeButton::cam)
      .Field("rect", &BrakeButton::rect)
      .Field("initialPosition", &BrakeButton::initialPosition);
  Reflect<OptionsBar>("OptionsBar")
      .Base<Behaviour>()
      .Field("startX", &OptionsBar::startX)
      .Field("endX", &OptionsBar::endX)
      .Field("currentValue", &OptionsBar::currentValue)
      .Field("startValue", &OptionsBar::startValue)
      .Field("endValue", &OptionsBar::endValue)
      .Field("slider", &OptionsBar::slider)
      .Field("bar", &OptionsBar::bar)
      .Field("labelDisplay", &OptionsBar::labelDisplay)
      .Field("label", &OptionsBar::label)
      .Field("barType", &OptionsBar::barType);
  Reflect<OptionsBarIngameSlider>("OptionsBarIngameSlider")
      .Base<MultiTouchable>()
      .Field("control", &OptionsBarIngameSlider::control)
      .Field("mainCam", &OptionsBarIngameSlider::mainCam);
  Reflect<NitroButton>("NitroButton").Base<MultiTouchButton>().Field("mat", &NitroButton::mat);
  Reflect<SwipeControl>("SwipeControl")
      .Base<MultiTouchable>()
      .Field("treshold", &SwipeControl::treshold)
      .Field("touchCount", &SwipeControl::touchCount)
      .Field("initCoord", &SwipeControl::initCoord)
      .Field("brake", &SwipeControl::brake)
      .Field("nitro", &SwipeControl::nitro)
      .Field("coordFactor", &SwipeControl::coordFactor);
}
