/*
 * Lays out UTF-8 text as a mesh of glyph quads. Decode turns bytes into code points; BuildTextMesh
 * then splits them into lines, measures each line, places the block around its anchor and emits
 * the quads. Measuring has to finish first, because the anchor and the alignment both depend on
 * the widest line. Positions stay in font units until they are multiplied by layout.size on their
 * way into the mesh.
 */
#include "platform/render/text_layout.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

constexpr uint32_t kReplacement = '?';

// Decodes UTF-8; a broken sequence gives one replacement character per byte.
std::vector<uint32_t> Decode(std::string_view text) {
  std::vector<uint32_t> codes;
  codes.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits tell how many bytes follow; -1 marks a stray continuation byte or
    // an invalid lead.
    int extra = lead < 0x80           ? 0
                : (lead >> 5) == 0x6  ? 1
                : (lead >> 4) == 0xE  ? 2
                : (lead >> 3) == 0x1E ? 3
                                      : -1;
    // The last continuation byte sits at i + extra, so this also catches a sequence cut off by the
    // end of the text, before the loop below reads past it.
    if (extra < 0 || (extra > 0 && i + static_cast<size_t>(extra) >= text.size())) {
      codes.push_back(kReplacement);
      ++i;
      continue;
    }
    // Keeps the payload bits of the lead: 5, 4 or 3 of them for 1, 2 or 3 extra bytes. For E2 82
    // AC the code goes 0x2, 0x82, 0x20AC.
    uint32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
    bool valid = true;
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) {
        valid = false;
        break;
      }
      code = (code << 6) | (next & 0x3F);
    }
    if (!valid) {
      codes.push_back(kReplacement);
      // Moves on by one byte only, so a good character after a broken lead survives: C3 41 gives
      // "?" and then "A".
      ++i;
      continue;
    }
    codes.push_back(code);
    i += static_cast<size_t>(extra) + 1;
  }
  return codes;
}

}  // namespace

void BuildTextMesh(const Font& font, std::string_view text, const TextLayout& layout, Mesh& mesh) {
  // Starts with one line, so empty text still has a line, and lines.size() - 1 below can't wrap
  // around.
  std::vector<std::vector<uint32_t>> lines(1);
  for (uint32_t code : Decode(text)) {
    // Dropping "\r" makes "\r\n" a single line break.
    if (code == '\r') continue;
    if (code == '\n')
      lines.emplace_back();
    else
      lines.back().push_back(font.Find(code) ? code : kReplacement);
  }
  auto lineWidth = [&](const std::vector<uint32_t>& line) {
    float width = 0;
    for (size_t i = 0; i < line.size(); ++i) {
      if (const Glyph* g = font.Find(line[i])) width += g->advance;
      // Kerning belongs to a pair, so the last character of a line adds none.
      if (i + 1 < line.size()) width += font.Kerning(line[i], line[i + 1]);
    }
    return width;
  };
  std::vector<float> widths;
  float blockWidth = 0;
  for (const auto& line : lines) {
    widths.push_back(lineWidth(line));
    blockWidth = std::max(blockWidth, widths.back());
  }
  const float advance = font.LineHeight() * layout.lineSpacing;
  // The first line counts from ascent to descent and each further line adds one advance. With
  // ascent 0.8, descent -0.2 and an advance of 1.2, two lines are 2.2 high.
  const float blockHeight = font.Ascent() - font.Descent() + advance * static_cast<float>(lines.size() - 1);

  // Relies on the order of TextAnchor, three columns by three rows: LowerCenter is 7, so 7 % 3 = 1
  // is the centre column and 7 / 3 = 2 the bottom row. Reordering the enum would break this.
  const int anchor = static_cast<int>(layout.anchor);
  const float left = anchor % 3 == 0 ? 0.0f : anchor % 3 == 1 ? -blockWidth * 0.5f : -blockWidth;
  const float top = anchor / 3 == 0 ? 0.0f : anchor / 3 == 1 ? blockHeight * 0.5f : blockHeight;

  std::vector<Vector3> vertices;
  std::vector<Vector2> uvs;
  std::vector<int> triangles;
  for (size_t l = 0; l < lines.size(); ++l) {
    const float slack = blockWidth - widths[l];
    float x = left + (layout.alignment == TextAlignment::Left     ? 0.0f
                      : layout.alignment == TextAlignment::Center ? slack * 0.5f
                                                                  : slack);
    const float baseline = top - font.Ascent() - advance * static_cast<float>(l);
    const auto& line = lines[l];
    for (size_t i = 0; i < line.size(); ++i) {
      const Glyph* g = font.Find(line[i]);
      if (!g) continue;
      // A glyph with an empty box, such as a space, gets no quad but still moves x on.
      if (g->x1 > g->x0 && g->y1 > g->y0) {
        const int base = static_cast<int>(vertices.size());
        const float x0 = (x + g->x0) * layout.size, x1 = (x + g->x1) * layout.size;
        const float y0 = (baseline + g->y0) * layout.size, y1 = (baseline + g->y1) * layout.size;
        vertices.insert(vertices.end(), {{x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}});
        uvs.insert(uvs.end(), {{g->u0, g->v0}, {g->u0, g->v1}, {g->u1, g->v1}, {g->u1, g->v0}});
        triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
      }
      x += g->advance;
      if (i + 1 < line.size()) x += font.Kerning(line[i], line[i + 1]);
    }
  }
  // Taken before the vertices are moved away, since the normals and colours need one entry for
  // each.
  const size_t count = vertices.size();
  mesh.Clear();
  mesh.SetVertices(std::move(vertices));
  mesh.SetNormals(std::vector<Vector3>(count, Vector3(0, 0, -1)));
  mesh.SetColors(std::vector<Color>(count, Color::White()));
  mesh.SetUvs(std::move(uvs));
  mesh.SetTriangles(std::move(triangles));
  // The block's box, so that culling and sorting see empty lines too.
  mesh.SetBounds(Bounds::FromMinMax(Vector3(left * layout.size, (top - blockHeight) * layout.size, 0),
                                    Vector3((left + blockWidth) * layout.size, top * layout.size, 0)));
}

}  // namespace engine
