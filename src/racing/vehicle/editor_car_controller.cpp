/*
 * Fills the driver fields from the keyboard on every Update, splitting the one vertical axis into
 * throttle and brake so that the two are never both above zero.
 */
#include "racing/vehicle/editor_car_controller.h"

#include <algorithm>
#include <cmath>

#include "platform/input/input.h"
#include "platform/reflect/type_registry.h"

void EditorCarController::Update() {
  using engine::Input;
  steer = Input::GetAxis("Horizontal");
  const float v = Input::GetAxis("Vertical");
  throttle = std::max(v, 0.0f);
  brake = v < 0.0f ? std::fabs(v) : 0.0f;
  drift = Input::GetKey(engine::KeyCode::Space);
  if (Input::GetKeyDown(engine::KeyCode::LeftShift)) nitro = !nitro;
}

void EditorCarController::DeclareType() {
  engine::Reflect<EditorCarController>("EditorCarController").Base<CarController>();
}
