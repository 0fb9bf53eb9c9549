/*
 * Declares Component, then Behaviour, by calling the DeclareType of each.
 */
#include "platform/scene/register_types.h"

#include "platform/scene/behaviour.h"
#include "platform/scene/component.h"

namespace engine {

void RegisterSceneTypes() {
  Component::DeclareType();
  Behaviour::DeclareType();
}

}  // namespace engine
