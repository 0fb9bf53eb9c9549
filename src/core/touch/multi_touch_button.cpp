/*
 * Turns a finger's press into a call, by name, on another behaviour; the finger's moves and
 * release keep the base class's empty handlers.
 */
#include "core/touch/multi_touch_button.h"

#include "core/touch/button_target.h"
#include "platform/reflect/type_registry.h"

void MultiTouchButton::OnTouchDown(const engine::Vector2&) {
  ButtonTarget::Call(*this, control, methodToCall);
}

void MultiTouchButton::DeclareType() {
  engine::Reflect<MultiTouchButton>("MultiTouchButton")
      .Base<MultiTouchable>()
      .Field("control", &MultiTouchButton::control)
      .Field("methodToCall", &MultiTouchButton::methodToCall);
}
