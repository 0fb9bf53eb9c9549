#pragma once

namespace engine {

// A service of the engine that takes part in every frame (physics, rendering, audio, input).
// Systems run in the order they were added.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  // Before anything else in a frame (input polling).
  virtual void BeginFrame() {}
  // After the fixed updates of one fixed step (the physics step and its callbacks).
  virtual void FixedStep() {}
  // After the late update.
  virtual void Render() {}
  // After deferred destruction.
  virtual void EndFrame() {}
  // Before a scene change clears the world.
  virtual void SceneUnloading() {}
};

}  // namespace engine
