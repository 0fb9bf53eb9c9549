#include "platform/scene/register_types.h"

#include "platform/reflect/type_registry.h"
#include "platform/scene/behaviour.h"

namespace engine {

void RegisterSceneTypes() {
  Reflect<Component>("Component");
  Reflect<Behaviour>("Behaviour").Base<Component>().Field("enabled", &Behaviour::enabled_);
}

}  // namespace engine
