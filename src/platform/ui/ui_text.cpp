/*
 * Breaks UTF-8 text into lines and turns them into glyph quads. WrappedLines measures with Advance
 * and serves both PreferredHeight and BuildQuads, so the measured height and the drawn text agree
 * on the line breaks at a given width. Whichever font ActiveFont picks supplies the metrics, the
 * material and the atlas, with fixed fallback values when there is none. BuildQuads stores a
 * snapshot of its inputs, which ContentChanged compares with the current ones.
 */
#include "platform/ui/ui_text.h"

#include <algorithm>

#include "platform/reflect/type_registry.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace engine {
namespace {

// One character of UTF-8 text: its bytes and its code point ('?' for a broken sequence).
struct Character {
  // A view into the caller's text, which has to outlive it.
  std::string_view bytes;
  uint32_t code;
};

std::vector<Character> Characters(std::string_view text) {
  std::vector<Character> out;
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The high bits of the lead byte give the sequence length; 0 marks a byte that cannot start a
    // character.
    const size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    // A sequence cut off by the end of the text fails here, before the loop could read past it.
    bool valid = length > 0 && i + length <= text.size();
    // Keeps the payload bits of the lead byte. For C3 A9 the mask is 0x1F, leaving 3, and the loop
    // makes (3 << 6) | 0x29 = 0xE9.
    uint32_t code = length == 1 ? lead : lead & (0x3F >> length);
    for (size_t k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      valid = (next & 0xC0) == 0x80;
      code = (code << 6) | (next & 0x3F);
    }
    // Skips just one byte, so a whole character right after a broken one is still found.
    if (!valid) {
      out.push_back({text.substr(i, 1), '?'});
      ++i;
      continue;
    }
    out.push_back({text.substr(i, length), code});
    i += length;
  }
  return out;
}

// Relies on TextAnchor running left, centre, right within each row of three: value 5 gives 5 % 3 =
// 2, the right column.
TextAlignment ColumnOf(TextAnchor anchor) {
  const int column = static_cast<int>(anchor) % 3;
  return column == 0 ? TextAlignment::Left : column == 1 ? TextAlignment::Center : TextAlignment::Right;
}

}  // namespace

const Font* UiText::ActiveFont() const {
  if (font) return font.get();
  return Font::Default(bold).get();
}

std::shared_ptr<engine::Material> UiText::DefaultMaterial() const {
  if (const Font* active = ActiveFont()) return active->SharedMaterial();
  static const auto plain = std::make_shared<engine::Material>("Text");
  return plain;
}

// A character the font lacks is measured as '?'; if that is missing too, or there is no font, it
// counts as half an em, 12 units at size 24.
float UiText::Advance(uint32_t code) const {
  const Font* active = ActiveFont();
  const Glyph* glyph = active ? active->Find(code) : nullptr;
  if (!glyph && active) glyph = active->Find('?');
  return (glyph ? glyph->advance : 0.5f) * fontSize;
}

std::vector<std::string> UiText::WrappedLines(float width) const {
  std::vector<std::string> lines;
  size_t start = 0;
  const std::string_view all(text);
  // Each pass adds at least one line, so empty text gives one empty line; PreferredHeight needs
  // this for its `count - 1`.
  while (true) {
    const size_t end = all.find('\n', start);
    std::string_view hard = all.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    // Makes "\r\n" break a line just as "\n" does.
    if (!hard.empty() && hard.back() == '\r') hard.remove_suffix(1);
    if (!wrap) {
      lines.emplace_back(hard);
    } else {
      // Greedy: words go on the line while they fit; a word wider than the line is cut.
      std::string line, word;
      float lineWidth = 0, wordWidth = 0;
      // Puts the collected word on the line, or starts a new line first. At width 100, a 60 wide
      // word and a 10 wide space leave 70, so a 50 wide word moves down.
      auto flushWord = [&] {
        if (word.empty()) return;
        if (!line.empty() && lineWidth + wordWidth > width) {
          while (!line.empty() && line.back() == ' ') line.pop_back();
          lines.push_back(line);
          line.clear();
          lineWidth = 0;
        }
        line += word;
        lineWidth += wordWidth;
        word.clear();
        wordWidth = 0;
      };
      for (const Character& c : Characters(hard)) {
        const float advance = Advance(c.code);
        if (c.code == ' ') {
          flushWord();
          // Spaces never cause a break themselves, but their width counts for the next word; those
          // left at a line's end are stripped.
          line += ' ';
          lineWidth += advance;
          continue;
        }
        // Needs a character already collected, so a width narrower than one character does not
        // produce empty pieces.
        if (wordWidth + advance > width && !word.empty() && line.empty()) {
          lines.push_back(word);
          word.clear();
          wordWidth = 0;
        }
        word += c.bytes;
        wordWidth += advance;
      }
      // No space follows the last word, so it is still waiting here.
      flushWord();
      while (!line.empty() && line.back() == ' ') line.pop_back();
      lines.push_back(line);
    }
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

float UiText::PreferredHeight(float width) const {
  const Font* active = ActiveFont();
  const float ascent = active ? active->Ascent() : 0.8f;
  const float descent = active ? active->Descent() : -0.2f;
  const float lineHeight = (active ? active->LineHeight() : 1.0f) * lineSpacing;
  const size_t count = WrappedLines(width).size();
  // The first line takes ascent minus descent (descent is negative), each further one a line
  // height. Without a font, three lines at size 24 and spacing 1 give (1 + 2) * 24 = 72.
  return (ascent - descent + lineHeight * static_cast<float>(count - 1)) * fontSize;
}

// `bold` is not copied because it matters only through the font that ActiveFont returns.
UiText::Built UiText::Current() const { return Built{text, fontSize, lineSpacing, alignment, wrap, ActiveFont()}; }

bool UiText::ContentChanged() const { return !(built_ == Current()); }

void UiText::BuildQuads(UiQuads& quads) const {
  // Stored before the font check, so text without a font does not count as changed until an input
  // or the font differs.
  built_ = Current();
  const Font* active = ActiveFont();
  if (!active) return;
  const Rect& r = CanvasRect();
  std::string shown;
  const std::vector<std::string> lines = WrappedLines(r.width);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) shown += '\n';
    shown += lines[i];
  }
  TextLayout layout;
  layout.size = fontSize;
  layout.lineSpacing = lineSpacing;
  layout.anchor = alignment;
  layout.alignment = ColumnOf(alignment);
  Mesh glyphs;
  BuildTextMesh(*active, shown, layout, glyphs);
  const int anchor = static_cast<int>(alignment);
  // The anchor's column and row pick the point the block hangs from: value 4 gives half the width
  // and half the height, value 0 the top left corner, as y runs up.
  const float ox = r.x + r.width * (anchor % 3) * 0.5f;
  const float oy = r.y + r.height * (1.0f - (anchor / 3) * 0.5f);
  const auto& v = glyphs.Vertices();
  const auto& uv = glyphs.Uvs();
  // Every glyph has four vertices, of which 0 and 2 are opposite corners; the UVs are passed on as
  // a corner and a size.
  for (size_t i = 0; i + 3 < v.size(); i += 4) {
    const Vector2 min(v[i].x + ox, v[i].y + oy), max(v[i + 2].x + ox, v[i + 2].y + oy);
    quads.Add(min, max, Vector4(uv[i].x, uv[i].y, uv[i + 2].x - uv[i].x, uv[i + 2].y - uv[i].y), Clip());
  }
}

const Texture* UiText::DrawTexture() const {
  const Font* active = ActiveFont();
  return active && active->Atlas() ? active->Atlas().get() : nullptr;
}

void UiText::DeclareType() {
  Reflect<UiText>("UiText")
      .Base<UiGraphic>()
      .Field("text", &UiText::text)
      .Field("font", &UiText::font)
      .Field("bold", &UiText::bold)
      .Field("fontSize", &UiText::fontSize)
      .Field("lineSpacing", &UiText::lineSpacing)
      .Field("alignment", &UiText::alignment)
      .Field("wrap", &UiText::wrap)
      .Field("fitHeight", &UiText::fitHeight);
}

}  // namespace engine
