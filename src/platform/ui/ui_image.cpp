/*
 * Draws a single quad over the canvas rectangle, using the sprite's texture and UV rectangle, or a
 * shared white texture when there is no sprite or it has no texture.
 */
#include "platform/ui/ui_image.h"

#include "platform/reflect/type_registry.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"

namespace engine {

std::shared_ptr<engine::Material> UiImage::DefaultMaterial() const {
  static const auto material = std::make_shared<engine::Material>("Sprite");
  return material;
}

void UiImage::BuildQuads(UiQuads& quads) const {
  // Remembered so that ContentChanged can tell when another sprite has been assigned; only the
  // pointer is compared, never dereferenced.
  builtFor_ = sprite.get();
  const Rect& r = CanvasRect();
  const Vector4 uv = sprite ? sprite->UvRect() : Vector4(0, 0, 1, 1);
  quads.Add(Vector2(r.x, r.y), Vector2(r.x + r.width, r.y + r.height), uv, Clip());
}

const Texture* UiImage::DrawTexture() const {
  if (sprite && sprite->GetTexture()) return sprite->GetTexture().get();
  static const std::shared_ptr<Texture> white = Texture::White();
  return white.get();
}

void UiImage::DeclareType() {
  Reflect<UiImage>("UiImage").Base<UiGraphic>().Field("sprite", &UiImage::sprite);
}

}  // namespace engine
