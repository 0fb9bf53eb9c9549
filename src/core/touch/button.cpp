#include "core/touch/button.h"

#include "core/touch/button_target.h"
#include "platform/reflect/type_registry.h"

void Button::OnTouchDown() { ButtonTarget::Call(*this, control, methodToCall); }

void Button::DeclareType() {
  engine::Reflect<Button>("Button")
      .Base<Touchable>()
      .Field("control", &Button::control)
      .Field("methodToCall", &Button::methodToCall);
}
