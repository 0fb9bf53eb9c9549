/*
 * Rebuilds its mesh from the frame's GUI commands when its own camera collects draws, then submits
 * one item per submesh in command order. Fills and texts use the same material and differ only in
 * the texture bound to them.
 */
#include "platform/render/debug_gui_renderer.h"

#include "platform/render/camera.h"
#include "platform/render/debug_gui.h"
#include "platform/render/debug_gui_mesh.h"
#include "platform/render/font.h"
#include "platform/render/screen.h"
#include "platform/scene/game_object.h"

namespace engine {

Bounds DebugGuiRenderer::WorldBounds() const {
  const Vector3 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()), 0.0f);
  // Covers the whole screen rectangle whatever the commands are, so the bounds need no mesh and
  // hold before the first one is built.
  return Bounds::FromMinMax(Vector3(0.0f), screen).Transformed(transform().LocalToWorldMatrix());
}

void DebugGuiRenderer::CollectDraws(DrawContext& context) {
  // Other cameras that happen to look this way see nothing of it.
  if (!camera || context.camera.position != camera->transform().Position()) return;
  const std::shared_ptr<Font> font = Font::Default();
  const std::vector<bool> text =
      BuildGuiMesh(DebugGui::Commands(), font.get(), static_cast<float>(Screen::Height()), *mesh_);
  const Matrix4 model = RenderMatrix();
  const Vector3 center = WorldBounds().center;
  for (size_t i = 0; i < text.size(); ++i) {
    DrawItem item;
    // The items point at the mesh this renderer owns, so it must not be rebuilt before they are
    // drawn.
    item.mesh = mesh_.get();
    item.submesh = static_cast<int>(i);
    item.material = MaterialForDraw(0);
    item.mainTexture = text[i] ? font->Atlas().get() : Texture::White().get();
    item.model = model;
    // Equal distances: the items keep the order they are submitted in.
    Submit(context, item, center);
  }
}

std::shared_ptr<engine::Material> DebugGuiRenderer::DefaultMaterial() const {
  // Made on first use and shared by all renderers of this type, so a change to it shows in each of
  // them.
  static const auto material = [] {
    auto made = std::make_shared<engine::Material>("Text");
    made->SetName("Debug GUI");
    return made;
  }();
  return material;
}

}  // namespace engine
