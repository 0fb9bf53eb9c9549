/*
 * Finds a component's reflected type by its dynamic class, and its transform through the owner,
 * which must be set.
 */
#include "platform/scene/component.h"

#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }

const TypeInfo* Component::Type() const { return TypeRegistry::Get().Find(typeid(*this)); }

void Component::DeclareType() {
  Reflect<Component>("Component");
}

}  // namespace engine
