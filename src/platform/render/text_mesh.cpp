/*
 * Draws a string in the world with a cached mesh. Both WorldBounds and CollectDraws call
 * RefreshMesh first, which compares the current fields with the built ones and calls BuildTextMesh
 * only on a difference. ActiveFont decides the font for the mesh, the material and the atlas
 * texture alike, so the three match.
 */
#include "platform/render/text_mesh.h"

#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"

namespace engine {

// An assigned font wins, and `bold` then has no effect; it only picks the face of the default
// font.
const Font* TextMesh::ActiveFont() const {
  if (font) return font.get();
  const std::shared_ptr<Font> fallback = Font::Default(bold);
  return fallback.get();
}

std::shared_ptr<engine::Material> TextMesh::DefaultMaterial() const {
  const Font* active = ActiveFont();
  if (active) return active->SharedMaterial();
  static const auto plain = std::make_shared<engine::Material>("Text");
  return plain;
}

// Can be const because the built values are mutable and the mesh is reached through a pointer.
void TextMesh::RefreshMesh() const {
  const Font* active = ActiveFont();
  TextLayout layout;
  // A characterSize of 0.5 with fontSize 20 gives 0.5 * 20 / 10 = 1 world unit per em.
  layout.size = characterSize * static_cast<float>(fontSize) / 10.0f;
  layout.lineSpacing = lineSpacing;
  layout.anchor = anchor;
  layout.alignment = alignment;
  // built_ forces the first build. The font is compared by pointer, and `color` is left out
  // because it is applied as a tint when drawing. A new field that affects the layout must be
  // added here as well.
  if (built_ && builtFont_ == active && builtText_ == text && builtLayout_.size == layout.size &&
      builtLayout_.lineSpacing == layout.lineSpacing && builtLayout_.anchor == layout.anchor &&
      builtLayout_.alignment == layout.alignment) {
    return;
  }
  built_ = true;
  builtFont_ = active;
  builtText_ = text;
  builtLayout_ = layout;
  if (active)
    BuildTextMesh(*active, text, layout, *mesh_);
  else
    mesh_->Clear();
}

Bounds TextMesh::WorldBounds() const {
  RefreshMesh();
  return mesh_->GetBounds().Transformed(transform().LocalToWorldMatrix());
}

void TextMesh::CollectDraws(DrawContext& context) {
  RefreshMesh();
  const Font* active = ActiveFont();
  // Text of nothing but spaces or line breaks has bounds but no vertices, so no draw is submitted.
  if (!active || mesh_->Vertices().empty()) return;
  DrawItem item;
  item.mesh = mesh_.get();
  item.material = MaterialForDraw(0);
  item.mainTexture = active->Atlas().get();
  item.model = RenderMatrix();
  item.tint = color;
  Submit(context, item, Vector3(item.model * Vector4(mesh_->GetBounds().center, 1.0f)));
}

void TextMesh::DeclareType() {
  Reflect<TextMesh>("TextMesh")
      .Base<Renderer>()
      .Field("text", &TextMesh::text)
      .Field("font", &TextMesh::font)
      .Field("bold", &TextMesh::bold)
      .Field("fontSize", &TextMesh::fontSize)
      .Field("characterSize", &TextMesh::characterSize)
      .Field("lineSpacing", &TextMesh::lineSpacing)
      .Field("anchor", &TextMesh::anchor)
      .Field("alignment", &TextMesh::alignment)
      .Field("color", &TextMesh::color);
}

}  // namespace engine
