/*
 * Draws a sprite as a textured quad whose mesh is cached between frames. CollectDraws compares the
 * sprite and flip fields with the built values noted at the last Rebuild, and builds the quad
 * again only when they differ. Since the public fields can change at any moment, nothing else may
 * assume that the quad is up to date before that check.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"

namespace engine {

// One material is shared by all sprite renderers that fall back to it, so changing it changes them
// all.
std::shared_ptr<engine::Material> SpriteRenderer::DefaultMaterial() const {
  static const auto material = std::make_shared<engine::Material>("Sprite");
  return material;
}

void SpriteRenderer::Rebuild() {
  // The built values are noted even when there is no sprite. builtFor_ is only compared, never
  // dereferenced, and doesn't keep the sprite alive.
  builtFor_ = sprite.get();
  builtRect_ = sprite ? sprite->PixelRect() : Rect{};
  builtPivot_ = sprite ? sprite->Pivot() : Vector2(0.0f);
  builtFlipX_ = flipX;
  builtFlipY_ = flipY;
  if (!sprite) {
    quad_->Clear();
    return;
  }
  const Vector2 size = sprite->Size();
  // Places the pivot at the origin: a 2 x 1 sprite with pivot (0.5, 0) spans x -1..1 and y 0..1.
  const Vector2 min = -sprite->Pivot() * size;
  const Vector2 max = min + size;
  const Vector4 uv = sprite->UvRect();
  float u0 = uv.x, u1 = uv.x + uv.z, v0 = uv.y, v1 = uv.y + uv.w;
  // Flipping swaps texture coordinates and leaves the corners alone, so the outline, the bounds
  // and the triangle winding stay the same.
  if (flipX) std::swap(u0, u1);
  if (flipY) std::swap(v0, v1);
  // Corners run bottom-left, top-left, top-right, bottom-right; the UVs below must keep that
  // order.
  quad_->SetVertices({{min.x, min.y, 0}, {min.x, max.y, 0}, {max.x, max.y, 0}, {max.x, min.y, 0}});
  quad_->SetNormals(std::vector<Vector3>(4, Vector3(0, 0, -1)));
  quad_->SetUvs({{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}});
  quad_->SetColors(std::vector<Color>(4, Color::White()));
  quad_->SetTriangles({0, 1, 2, 0, 2, 3});
}

// Worked out from the sprite and not from the quad, which may be stale until the next
// CollectDraws. Without a sprite it is a box of no size at the object's position.
Bounds SpriteRenderer::WorldBounds() const {
  if (!sprite) return Bounds{transform().Position(), Vector3(0.0f)};
  const Vector2 size = sprite->Size();
  const Vector2 min = -sprite->Pivot() * size;
  const Bounds local = Bounds::FromMinMax(Vector3(min, 0.0f), Vector3(min + size, 0.0f));
  return local.Transformed(transform().LocalToWorldMatrix());
}

void SpriteRenderer::CollectDraws(DrawContext& context) {
  if (!sprite || !sprite->GetTexture()) return;
  if (builtFor_ != sprite.get() || !(builtRect_ == sprite->PixelRect()) || builtPivot_ != sprite->Pivot() ||
      builtFlipX_ != flipX || builtFlipY_ != flipY) {
    Rebuild();
  }
  DrawItem item;
  item.mesh = quad_.get();
  item.material = MaterialForDraw(0);
  item.mainTexture = sprite->GetTexture().get();
  item.model = RenderMatrix();
  // The colour travels as a tint over white vertices, so changing it needs no rebuild.
  item.tint = color;
  item.uvRect = sprite->UvRect();
  Submit(context, item, Vector3(item.model * Vector4(quad_->GetBounds().center, 1.0f)));
}

void SpriteRenderer::DeclareType() {
  Reflect<SpriteRenderer>("SpriteRenderer")
      .Base<Renderer>()
      .Field("sprite", &SpriteRenderer::sprite)
      .Field("color", &SpriteRenderer::color)
      .Field("flipX", &SpriteRenderer::flipX)
      .Field("flipY", &SpriteRenderer::flipY);
}

}  // namespace engine
