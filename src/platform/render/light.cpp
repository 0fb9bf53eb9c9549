/*
 * Keeps a light in the render registry from OnCreate to OnDestroy, enabled or not; Active tests
 * that on every call, and among several usable lights the registry's order decides.
 */
#include "platform/render/light.h"

#include "platform/reflect/type_registry.h"
#include "platform/render/render_registry.h"

namespace engine {

Light* Light::Active() {
  for (Light* light : RenderRegistry::Get().lights.Items()) {
    if (light && light->IsActiveAndEnabled()) return light;
  }
  return nullptr;
}

void Light::OnCreate() { RenderRegistry::Get().lights.Add(this); }
void Light::OnDestroy() { RenderRegistry::Get().lights.Remove(this); }

void Light::DeclareType() {
  Reflect<Light>("Light")
      .Base<Behaviour>()
      .Field("color", &Light::color)
      .Field("intensity", &Light::intensity);
}

}  // namespace engine
