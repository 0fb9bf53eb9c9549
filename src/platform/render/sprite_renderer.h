#pragma once
#include <memory>

#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace engine {

// Draws a sprite as a quad in the object's x-y plane, facing -z, tinted by `color`. Swap
// `sprite` at any time.
class SpriteRenderer : public Renderer {
 public:
  static void DeclareType();

  std::shared_ptr<Sprite> sprite;
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;

  Bounds WorldBounds() const override;
  void CollectDraws(DrawContext& context) override;

 protected:
  std::shared_ptr<engine::Material> DefaultMaterial() const override;

 private:
  void Rebuild();
  std::shared_ptr<engine::Mesh> quad_ = std::make_shared<engine::Mesh>();
  const Sprite* builtFor_ = nullptr;
  Rect builtRect_;
  Vector2 builtPivot_{0.0f};
  bool builtFlipX_ = false;
  bool builtFlipY_ = false;
};

}  // namespace engine
