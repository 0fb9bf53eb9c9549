#pragma once
#include <memory>
#include <vector>

#include "platform/render/debug_lines.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

namespace engine {

// Width of a debug line on the screen, pixels.
inline constexpr float kDebugLineWidth = 2.0f;

// Fills `mesh` with one flat strip per line, kDebugLineWidth pixels wide as `view` sees it and
// turned towards its eye. Lines seen end-on, and lines of no length, are left out.
void BuildLineStrips(const std::vector<DebugLine>& lines, const CameraView& view, Mesh& mesh);

// Draws the debug lines for every camera that does not cull it (its object is on the Default
// layer). The strips are built anew for each camera into the one mesh: the render system draws
// a camera's items before the next camera collects.
class DebugLineRenderer : public Renderer {
 public:
  Bounds WorldBounds() const override;
  void CollectDraws(DrawContext& context) override;

 protected:
  std::shared_ptr<engine::Material> DefaultMaterial() const override;

 private:
  std::shared_ptr<Mesh> mesh_ = [] {
    auto mesh = std::make_shared<Mesh>();
    mesh->MarkDynamic();
    return mesh;
  }();
};

}  // namespace engine
