/*
 * Passes knob drags on to an OptionsBar: each drag event turns the pointer's screen position into
 * a world point and hands over its x, which the bar clamps, stores and draws.
 */
#include "racing/hud/options_bar_ingame_slider.h"

#include "platform/input/input.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/camera.h"
#include "racing/hud/options_bar.h"

void OptionsBarIngameSlider::OnCreate() {
  if (!mainCam) mainCam.Reset(engine::Camera::Main());
}

void OptionsBarIngameSlider::OnTouchDrag(const engine::Vector2&) {
  if (!control || !mainCam) return;
  // The event's own position is ignored; the pointer is read afresh in the screen coordinates the
  // camera conversion expects.
  const engine::Vector2 pointer = engine::Input::PointerPosition();
  const engine::Vector3 world = mainCam->ScreenToWorldPoint(engine::Vector3(pointer.x, pointer.y, 0.0f));
  control->SliderMoved(world.x);
}

void OptionsBarIngameSlider::DeclareType() {
  engine::Reflect<OptionsBarIngameSlider>("OptionsBarIngameSlider")
      .Base<MultiTouchable>()
      .Field("control", &OptionsBarIngameSlider::control)
      .Field("mainCam", &OptionsBarIngameSlider::mainCam);
}
