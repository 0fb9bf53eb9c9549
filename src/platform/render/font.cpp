/*
 * Turns the bytes of a TrueType file into a glyph texture plus a table of glyph boxes, advances
 * and line metrics measured in ems. FromTtf does the whole job in one pass: it checks the file,
 * reads the vertical metrics, packs three character ranges into a coverage bitmap, then fills the
 * glyph table and wraps the bitmap in a texture and a text material. Find answers from that table,
 * while Kerning still asks the font data, which is why the font keeps the file's bytes. Default
 * runs two fixed files through the same path.
 */
#include "platform/render/font.h"

#include <climits>
#include <vector>

#include "platform/base/log.h"
#include "platform/render/render_system.h"

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace engine {
namespace {

// The packer takes this as the height from ascent to descent, the same span `Face::scale` calls
// one em, so dividing packed pixels by it gives ems.
constexpr float kBakeHeight = 56.0f;  // pixels per em in the glyph texture
constexpr int kPadding = 3;
const int kExtras[] = {0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2026, 0x20AC};

}  // namespace

struct Font::Face {
  // `info` keeps a pointer into these bytes and Kerning reads through it, so they must stay
  // unchanged for as long as the font lives.
  std::string bytes;
  stbtt_fontinfo info{};
  float scale = 1.0f;  // font units to ems
};

// Defined here, with the destructor, because `Face` is an incomplete type in the header and its
// `unique_ptr` needs the full one.
Font::Font() : face_(std::make_unique<Face>()) {}
Font::~Font() = default;

std::shared_ptr<Font> Font::FromTtf(std::string bytes, const std::string& source) {
  auto fail = [&](const char* why) -> std::shared_ptr<Font> {
    Log::Error(Str("[Font] ", source, ": ", why));
    return nullptr;
  };
  if (bytes.size() < 12 || bytes.size() > static_cast<size_t>(INT_MAX)) return fail("not a font file");
  std::shared_ptr<Font> font(new Font());
  Face& face = *font->face_;
  // Moved before `data` is taken: moving a short string copies its characters to a new place,
  // which would leave an earlier pointer dangling.
  face.bytes = std::move(bytes);
  const auto* data = reinterpret_cast<const unsigned char*>(face.bytes.data());
  const int offset = stbtt_GetFontOffsetForIndex(data, 0);
  if (stbtt_GetNumberOfFonts(data) < 1 || offset < 0 || !stbtt_InitFont(&face.info, data, offset)) {
    return fail("not a TrueType font");
  }
  int ascent = 0, descent = 0, lineGap = 0;
  stbtt_GetFontVMetrics(&face.info, &ascent, &descent, &lineGap);
  if (ascent - descent <= 0) return fail("font has no height");
  // With ascent 1900, descent -500 and no line gap, one em is 2400 units: the ascent becomes 0.79,
  // the descent -0.21 and the line height 1.
  face.scale = 1.0f / static_cast<float>(ascent - descent);
  font->ascent_ = static_cast<float>(ascent) * face.scale;
  font->descent_ = static_cast<float>(descent) * face.scale;
  font->lineHeight_ = static_cast<float>(ascent - descent + lineGap) * face.scale;

  std::vector<stbtt_packedchar> ascii(95), latin(96), extra(std::size(kExtras));
  std::vector<int> extraCodes(std::begin(kExtras), std::end(kExtras));
  stbtt_pack_range ranges[3] = {};
  // Codes 32 to 126, then 160 to 255; the control codes between them are left out.
  ranges[0] = {kBakeHeight, 32, nullptr, 95, ascii.data(), 0, 0};
  ranges[1] = {kBakeHeight, 160, nullptr, 96, latin.data(), 0, 0};
  ranges[2] = {kBakeHeight, 0, extraCodes.data(), static_cast<int>(extraCodes.size()), extra.data(), 0, 0};

  int width = 1024, height = 512;
  std::vector<unsigned char> coverage;
  bool packed = false;
  // Tries heights of 512, 1024, 2048 and 4096 at a fixed width, starting each time from a cleared
  // bitmap.
  while (!packed && height <= 4096) {
    coverage.assign(static_cast<size_t>(width) * height, 0);
    stbtt_pack_context pack;
    if (!stbtt_PackBegin(&pack, coverage.data(), width, height, 0, kPadding, nullptr))
      return fail("cannot pack glyphs");
    stbtt_PackSetSkipMissingCodepoints(&pack, 1);
    packed = stbtt_PackFontRanges(&pack, data, 0, ranges, 3) != 0;
    stbtt_PackEnd(&pack);
    if (!packed) height *= 2;
  }
  if (!packed) return fail("glyphs do not fit the glyph texture");

  auto add = [&](uint32_t code, const stbtt_packedchar& c) {
    // A space also has an empty box, but its advance is not zero, so it is kept.
    if (c.x1 <= c.x0 && c.xadvance == 0) return;  // not in the font
    Glyph g;
    g.x0 = c.xoff / kBakeHeight;
    g.x1 = c.xoff2 / kBakeHeight;
    // The packer measures y downwards from the baseline, so signs flip and top and bottom swap:
    // offsets -40 to 8 become y1 = 0.71 and y0 = -0.14.
    g.y0 = -c.yoff2 / kBakeHeight;
    g.y1 = -c.yoff / kBakeHeight;
    g.u0 = static_cast<float>(c.x0) / static_cast<float>(width);
    g.u1 = static_cast<float>(c.x1) / static_cast<float>(width);
    // The texture keeps its bottom row first; the packer counts rows from the top.
    g.v0 = 1.0f - static_cast<float>(c.y1) / static_cast<float>(height);
    // Packer rows 0 to 56 of a 512 high texture give v1 = 1 and v0 = 0.89.
    g.v1 = 1.0f - static_cast<float>(c.y0) / static_cast<float>(height);
    g.advance = c.xadvance / kBakeHeight;
    font->glyphs_[code] = g;
  };
  for (int i = 0; i < 95; ++i) add(32 + i, ascii[i]);
  for (int i = 0; i < 96; ++i) add(160 + i, latin[i]);
  for (size_t i = 0; i < extraCodes.size(); ++i) add(static_cast<uint32_t>(extraCodes[i]), extra[i]);

  Image image;
  image.width = width;
  image.height = height;
  // Like every texture of a run that draws nothing, the glyph texture keeps only its size.
  if (!RenderSystem::NothingDraws()) image.rgba.resize(static_cast<size_t>(width) * height * 4);
  for (int y = 0; y < height && !image.rgba.empty(); ++y) {
    // Reverses the rows to match the v coordinates above: output row 0 is the packer's last row.
    const unsigned char* row = coverage.data() + static_cast<size_t>(height - 1 - y) * width;
    uint8_t* out = image.rgba.data() + static_cast<size_t>(y) * width * 4;
    for (int x = 0; x < width; ++x) {
      // White with the coverage as alpha, so that a tint alone decides the text's colour.
      out[4 * x] = out[4 * x + 1] = out[4 * x + 2] = 255;
      out[4 * x + 3] = row[x];
    }
  }
  font->atlas_ = std::make_shared<Texture>(std::move(image));
  font->atlas_->SetWrap(TextureWrap::Clamp);
  font->atlas_->SetFilter(TextureFilter::Bilinear);
  font->material_ = std::make_shared<engine::Material>("Text");
  font->material_->SetName("Font Material");
  font->material_->SetMainTexture(font->atlas_);
  return font;
}

std::shared_ptr<Font> Font::Default(bool bold) {
  auto load = [](const char* file) -> std::shared_ptr<Font> {
    auto bytes = Resources::ReadFile(file);
    if (!bytes) {
      Log::Error(Str("[Font] No default font at ", file));
      return nullptr;
    }
    return FromTtf(std::move(*bytes), file);
  };
  // A static is set once, so a failed load is kept as none and neither retried nor logged again.
  // The bold file is not read until bold is first asked for, and a missing one does not fall back
  // to the regular face.
  static const std::shared_ptr<Font> regular = load("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
  if (!bold) return regular;
  static const std::shared_ptr<Font> boldFace = load("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
  return boldFace;
}

// The pointer leads into the font's own table, which is not changed after FromTtf, so it lasts as
// long as the font.
const Glyph* Font::Find(uint32_t codepoint) const {
  auto it = glyphs_.find(codepoint);
  return it != glyphs_.end() ? &it->second : nullptr;
}

float Font::Kerning(uint32_t left, uint32_t right) const {
  // Codes past the end of Unicode are refused before the casts to int, which could turn large ones
  // negative.
  if (left > 0x10FFFF || right > 0x10FFFF) return 0.0f;
  return static_cast<float>(
             stbtt_GetCodepointKernAdvance(&face_->info, static_cast<int>(left), static_cast<int>(right))) *
         face_->scale;
}

}  // namespace engine
