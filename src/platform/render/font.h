#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "platform/resources/resources.h"

namespace engine {

// One character of a font, in ems (1 em = the font's height), y up from the baseline.
struct Glyph {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  float advance = 0;
};

// A TrueType font baked into a texture of glyphs: printable ASCII, Latin-1 and common
// punctuation (dashes, quotes, bullet, ellipsis, euro).
class Font : public Resource {
 public:
  // None, with the reason logged naming `source`, for a file that is not a usable font.
  static std::shared_ptr<Font> FromTtf(std::string bytes, const std::string& source);
  // The system's DejaVu Sans (or Sans Bold), loaded once; none when it is not installed.
  static std::shared_ptr<Font> Default(bool bold = false);

  ~Font() override;

  // None when the font has no such character.
  const Glyph* Find(uint32_t codepoint) const;
  float Kerning(uint32_t left, uint32_t right) const;
  float Ascent() const { return ascent_; }
  float Descent() const { return descent_; }  // negative: below the baseline
  float LineHeight() const { return lineHeight_; }

  const std::shared_ptr<Texture>& Atlas() const { return atlas_; }
  // The text material drawing this font's glyphs.
  const std::shared_ptr<engine::Material>& SharedMaterial() const { return material_; }

 private:
  struct Face;
  Font();
  std::unique_ptr<Face> face_;
  std::unordered_map<uint32_t, Glyph> glyphs_;
  float ascent_ = 0.8f;
  float descent_ = -0.2f;
  float lineHeight_ = 1.0f;
  std::shared_ptr<Texture> atlas_;
  std::shared_ptr<engine::Material> material_;
};

}  // namespace engine
