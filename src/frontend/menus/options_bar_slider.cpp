/*
 * Turns a drag on the knob into a position for its OptionsBar: pointer to world through the
 * camera, world to the parent's space, then only the x is handed on. The bar decides what that x
 * means.
 */
#include "frontend/menus/options_bar_slider.h"

#include "frontend/widgets/menu_input_gate.h"
#include "platform/input/input.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "racing/hud/options_bar.h"

void OptionsBarSlider::OnCreate() {
  if (!mainCam) mainCam.Reset(engine::Camera::Main());
}

void OptionsBarSlider::OnTouchDrag() {
  // A drag while the pane hides would change a value after it was saved.
  if (!control || !mainCam || !MenuInputGate::open) return;
  const engine::Vector2 pointer = engine::Input::PointerPosition();
  const engine::Vector3 world = mainCam->ScreenToWorldPoint(engine::Vector3(pointer.x, pointer.y, 0.0f));
  // The parent's space stays put while the knob itself moves, so the knob's own shift doesn't feed
  // back into x.
  const engine::Transform* parent = transform().Parent();
  const engine::Vector3 local = parent ? parent->InverseTransformPoint(world) : world;
  control->SliderMoved(local.x);
}

void OptionsBarSlider::DeclareType() {
  engine::Reflect<OptionsBarSlider>("OptionsBarSlider")
      .Base<Touchable>()
      .Field("control", &OptionsBarSlider::control)
      .Field("mainCam", &OptionsBarSlider::mainCam);
}
