#include "core/touch/multi_touch_button.h"

#include "core/touch/button_target.h"

void MultiTouchButton::OnTouchDown(const engine::Vector2&) {
  ButtonTarget::Call(*this, control, methodToCall);
}
