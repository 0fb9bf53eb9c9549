/*
 * Passes a touch-down on the button to ButtonTarget::Call with its control and method name.
 */
#include "core/button.h"

#include "core/button_target.h"

void Button::OnTouchDown() { ButtonTarget::Call(*this, control, methodToCall); }
