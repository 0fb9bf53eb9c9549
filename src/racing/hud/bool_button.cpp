/*
 * Keeps one pressed flag: touch-down raises it, and Init and touch-up put it back to
 * `keepPressed`.
 */
#include "racing/hud/bool_button.h"

#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"

void BoolButton::Init() { isPressed = keepPressed; }

void BoolButton::OnTouchDown(const engine::Vector2&) { isPressed = true; }

void BoolButton::OnTouchUp() { isPressed = keepPressed; }

void BoolButton::Toggle(bool enable) {
  // OnTouchUp is virtual, so a derived button's own release runs too, while the object is still
  // active.
  if (!enable && isPressed) OnTouchUp();
  gameObject().SetActive(enable);
}

void BoolButton::DeclareType() {

  engine::Reflect<BoolButton>("BoolButton")
      .Base<MultiTouchable>()
      .Field("isPressed", &BoolButton::isPressed)
      .Field("keepPressed", &BoolButton::keepPressed);
}
