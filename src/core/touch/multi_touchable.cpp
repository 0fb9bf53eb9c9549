/*
 * Registers the base of the multi-finger controls with reflection, as a behaviour.
 */
#include "core/touch/multi_touchable.h"

#include "platform/reflect/type_registry.h"

void MultiTouchable::DeclareType() {
  engine::Reflect<MultiTouchable>("MultiTouchable").Base<engine::Behaviour>();
}
