/*
 * Registers the pointer handler as a Behaviour without fields of its own.
 */
#include "platform/ui/ui_pointer.h"

#include "platform/reflect/type_registry.h"

namespace engine {

void UiPointerHandler::DeclareType() {
  Reflect<UiPointerHandler>("UiPointerHandler").Base<Behaviour>();
}

}  // namespace engine
