#pragma once
#include <memory>

#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

namespace engine {

class Camera;

// Draws the debug GUI's commands of this frame for one camera only, in pixels from the
// bottom-left corner of the screen on its object's x-y plane.
class DebugGuiRenderer : public Renderer {
 public:
  const Camera* camera = nullptr;

  Bounds WorldBounds() const override;
  void CollectDraws(DrawContext& context) override;

 protected:
  std::shared_ptr<engine::Material> DefaultMaterial() const override;

 private:
  std::shared_ptr<Mesh> mesh_ = std::make_shared<Mesh>();
};

}  // namespace engine
