#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/bounds.h"
#include "platform/render/draw_item.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace engine {

// What a renderer adds its draw items to, for one camera.
struct DrawContext {
  const CameraView& camera;
  std::vector<DrawItem>& items;
  uint64_t& sequence;
};

// Base of everything that draws: an enabled flag, the materials (one per submesh) and the
// bounds used for culling. SharedMaterial() is the material as assigned, possibly shared with
// other renderers; Material() gives this renderer its own copy on first use, so that changing it
// changes only this renderer.
class Renderer : public Component {
 public:
  static void DeclareType();

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  // Enabled on an active object.
  bool IsDrawable() const;
  // Drawn by some camera in the last frame.
  bool IsVisible() const { return visible_; }

  // Among transparent items of one render queue, a higher order is drawn later (on top).
  int sortingOrder = 0;

  std::shared_ptr<engine::Material> SharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<engine::Material> material);
  const std::vector<std::shared_ptr<engine::Material>>& SharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<std::shared_ptr<engine::Material>> materials);

  // This renderer's own first material: copied from the shared one (named "<name> (Instance)")
  // the first time, or made from the renderer's default material when it has none.
  std::shared_ptr<engine::Material> Material();
  // Uses `material` as this renderer's own (no copy is made later).
  void SetMaterial(std::shared_ptr<engine::Material> material);
  // Own copies of every material, made as Material() makes the first.
  std::vector<std::shared_ptr<engine::Material>> Materials();
  void SetMaterials(std::vector<std::shared_ptr<engine::Material>> materials);

  // Bounds in world space, for culling.
  virtual Bounds WorldBounds() const = 0;
  // Adds the items that show this renderer to `context` (called only when it is not culled).
  virtual void CollectDraws(DrawContext& context) = 0;

  void OnCreate() override;
  void OnDestroy() override;

  // Set by the render system for each frame it draws.
  void SetVisible(bool visible) { visible_ = visible; }

 protected:
  // What Material() copies when the renderer has no material, and what it draws then.
  virtual std::shared_ptr<engine::Material> DefaultMaterial() const;
  // The object's world matrix, moved to its visual pose when it is interpolated between steps.
  Matrix4 RenderMatrix() const;
  // The material for submesh `index`: the renderer's own, else the default for the first.
  const engine::Material* MaterialForDraw(size_t index) const;
  void Submit(DrawContext& context, DrawItem item, const Vector3& center) const;

 private:
  bool enabled_ = true;
  bool visible_ = false;
  std::vector<std::shared_ptr<engine::Material>> materials_;
  std::vector<bool> own_;
};

}  // namespace engine
