/*
 * Registers the base of the single-finger controls with reflection, as a behaviour.
 */
#include "core/touch/touchable.h"

#include "platform/reflect/type_registry.h"

void Touchable::DeclareType() {

  engine::Reflect<Touchable>("Touchable").Base<engine::Behaviour>();
}
