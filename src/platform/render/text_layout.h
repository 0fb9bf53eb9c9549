#pragma once
#include <string_view>

#include "platform/render/font.h"
#include "platform/render/mesh.h"

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
enum class TextAlignment { Left, Center, Right };
// Enum fields are written by name.
bool ReadField(const Json& json, TextAnchor& value, LoadContext& context);
Json WriteField(const TextAnchor& value, SaveContext& context);
bool ReadField(const Json& json, TextAlignment& value, LoadContext& context);
Json WriteField(const TextAlignment& value, SaveContext& context);

struct TextLayout {
  float size = 1.0f;         // world units per em
  float lineSpacing = 1.0f;  // times the font's line height
  TextAnchor anchor = TextAnchor::UpperLeft;
  TextAlignment alignment = TextAlignment::Left;
};

// Fills `mesh` with one quad per visible character of UTF-8 `text` in the x-y plane, facing -z;
// "\n" starts a new line. The anchor point of the text block lies at the origin; lines are
// aligned inside the block. Characters the font lacks (and broken UTF-8) show as "?".
void BuildTextMesh(const Font& font, std::string_view text, const TextLayout& layout, Mesh& mesh);

}  // namespace engine
