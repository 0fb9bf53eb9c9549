#include "core/multi_touch_button.h"

#include "core/button_target.h"

void MultiTouchButton::OnTouchDown(const engine::Vector2&) {
  ButtonTarget::Call(*this, control, methodToCall);
}
