/*
 * Holds the one registry, built on the first Get() call.
 */
#include "platform/render/render_registry.h"

namespace engine {

RenderRegistry& RenderRegistry::Get() {
  static RenderRegistry registry;
  return registry;
}

}  // namespace engine
