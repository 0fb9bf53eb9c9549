#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/render/font.h"
#include "platform/render/text_layout.h"
#include "platform/ui/ui_graphic.h"

namespace engine {

// Text inside its rectangle, wrapped at its width, placed by `alignment` (which corner, edge
// or centre of the rectangle the block sits at). The text is shown as written: "\n" breaks a
// line and nothing else is interpreted. With `fitHeight` the layout makes the rectangle as
// tall as the wrapped text.
class UiText : public UiGraphic {
 public:
  static void DeclareType();
  std::string text;
  std::shared_ptr<Font> font;
  bool bold = false;
  float fontSize = 24.0f;  // canvas units per em
  float lineSpacing = 1.0f;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;
  bool fitHeight = false;

  UiText() { raycastTarget = false; }

  // The lines the text breaks into at `width`.
  std::vector<std::string> WrappedLines(float width) const;
  // The height of the text wrapped at `width`.
  float PreferredHeight(float width) const;

 protected:
  void BuildQuads(UiQuads& quads) const override;
  const Texture* DrawTexture() const override;
  bool ContentChanged() const override;
  std::shared_ptr<engine::Material> DefaultMaterial() const override;

 private:
  const Font* ActiveFont() const;
  float Advance(uint32_t code) const;

  struct Built {
    std::string text;
    float fontSize = 0, lineSpacing = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = false;
    const Font* font = nullptr;
    bool operator==(const Built&) const = default;
  };
  Built Current() const;
  mutable Built built_;
};

}  // namespace engine
