#include "core/touch/button.h"

#include "core/touch/button_target.h"

void Button::OnTouchDown() { ButtonTarget::Call(*this, control, methodToCall); }
