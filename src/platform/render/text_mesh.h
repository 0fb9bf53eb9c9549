#pragma once
#include <memory>
#include <string>

#include "platform/render/font.h"
#include "platform/render/renderer.h"
#include "platform/render/text_layout.h"

namespace engine {

// World-space text in the object's x-y plane, facing -z. One em is characterSize * fontSize / 10
// world units. Without a font it uses the default one (its bold face when `bold`). Change the fields at any
// time; the mesh is rebuilt when they differ from the last drawn ones.
class TextMesh : public Renderer {
 public:
  static void DeclareType();

  std::string text;
  std::shared_ptr<Font> font;
  bool bold = false;
  int fontSize = 10;
  float characterSize = 1.0f;
  float lineSpacing = 1.0f;
  TextAnchor anchor = TextAnchor::UpperLeft;
  TextAlignment alignment = TextAlignment::Left;
  Color color = Color::White();

  Bounds WorldBounds() const override;
  void CollectDraws(DrawContext& context) override;

 protected:
  std::shared_ptr<engine::Material> DefaultMaterial() const override;

 private:
  const Font* ActiveFont() const;
  // Rebuilds the mesh when what it shows has changed.
  void RefreshMesh() const;
  std::shared_ptr<engine::Mesh> mesh_ = std::make_shared<engine::Mesh>();
  mutable std::string builtText_;
  mutable const Font* builtFont_ = nullptr;
  mutable TextLayout builtLayout_;
  mutable bool built_ = false;
};

}  // namespace engine
