/*
 * Reads and writes the one colour a renderer is tinted by, trying sprite, then text, then
 * material.
 */
#include "platform/animation/renderer_color.h"

#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"

namespace engine {

// Leaves `color` untouched when it returns false.
bool GetRendererColor(Renderer& renderer, Color& color) {
  if (auto* sprite = dynamic_cast<SpriteRenderer*>(&renderer)) {
    color = sprite->color;
    return true;
  }
  if (auto* text = dynamic_cast<TextMesh*>(&renderer)) {
    color = text->color;
    return true;
  }
  const auto material = renderer.SharedMaterial();
  if (!material || !material->HasMainColor()) return false;
  color = material->MainColor();
  return true;
}

void SetRendererColor(Renderer& renderer, const Color& color) {
  if (auto* sprite = dynamic_cast<SpriteRenderer*>(&renderer)) {
    sprite->color = color;
  } else if (auto* text = dynamic_cast<TextMesh*>(&renderer)) {
    text->color = color;
  } else if (renderer.SharedMaterial() && renderer.SharedMaterial()->HasMainColor()) {
    // The shared material is tested first, so a renderer without a main colour is left alone and
    // is not asked for a material of its own.
    renderer.Material()->SetMainColor(color);
  }
}

}  // namespace engine
