#pragma once
#include "platform/render/component_list.h"

namespace engine {

class Renderer;
class Camera;
class Light;
class ParticleSystem;
class RenderInterpolation;

// Every created render component, for the render system's passes.
struct RenderRegistry {
  static RenderRegistry& Get();
  ComponentList<Renderer> renderers;
  ComponentList<Camera> cameras;
  ComponentList<Light> lights;
  ComponentList<ParticleSystem> particleSystems;
  ComponentList<RenderInterpolation> interpolations;
};

}  // namespace engine
