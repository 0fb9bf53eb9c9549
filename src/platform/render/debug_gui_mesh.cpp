/*
 * Turns the GUI's command list into one mesh: a fill becomes one quad and a text becomes a quad
 * per glyph laid out by BuildTextMesh, with y flipped to point up. The builder opens a new submesh
 * whenever the commands change between fills and texts, and the returned flags are in submesh
 * order.
 */
#include "platform/render/debug_gui_mesh.h"

#include "platform/render/text_layout.h"

namespace engine {
namespace {

// StartRun has to come before the first Quad, which adds its triangles to the last submesh.
struct Builder {
  std::vector<Vector3> vertices;
  std::vector<Color> colors;
  std::vector<Vector2> uvs;
  std::vector<std::vector<int>> submeshes;
  std::vector<bool> text;

  void StartRun(bool isText) {
    // Two fills, a text and a fill thus make three submeshes, and the last fill still draws over
    // the text.
    if (!text.empty() && text.back() == isText) return;
    text.push_back(isText);
    submeshes.emplace_back();
  }
  // Corners bottom-left, top-left, top-right, bottom-right: clockwise as the camera sees them.
  void Quad(const Vector2& min, const Vector2& max, const Color& color, const Vector2 (&quadUvs)[4]) {
    const int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(),
                    {{min.x, min.y, 0}, {min.x, max.y, 0}, {max.x, max.y, 0}, {max.x, min.y, 0}});
    colors.insert(colors.end(), 4, color);
    uvs.insert(uvs.end(), std::begin(quadUvs), std::end(quadUvs));
    submeshes.back().insert(submeshes.back().end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
};

Vector2 AnchorPoint(TextAnchor anchor, float left, float right, float bottom, float top) {
  // Relies on the anchors being numbered row by row from the upper left: value 5 is column 2, row
  // 1, the middle of the right edge.
  const int column = static_cast<int>(anchor) % 3, row = static_cast<int>(anchor) / 3;
  const float x = column == 0 ? left : column == 1 ? (left + right) * 0.5f : right;
  const float y = row == 0 ? top : row == 1 ? (bottom + top) * 0.5f : bottom;
  return {x, y};
}

TextAlignment AlignmentOf(TextAnchor anchor) {
  const int column = static_cast<int>(anchor) % 3;
  return column == 0 ? TextAlignment::Left : column == 1 ? TextAlignment::Center : TextAlignment::Right;
}

}  // namespace

std::vector<bool> BuildGuiMesh(const std::vector<GuiCommand>& commands, const Font* font, float screenHeight,
                               Mesh& mesh) {
  Builder b;
  Mesh glyphs;
  const Vector2 plain[4] = {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}};
  for (const GuiCommand& command : commands) {
    const bool isText = !command.text.empty();
    // Skipped before StartRun, so that undrawn text neither opens a submesh nor splits a run of
    // fills.
    if (isText && !font) continue;
    const float left = command.rect.x, right = command.rect.x + command.rect.width;
    // On a screen 600 tall, a rectangle at y 10 with height 30 reaches from 590 down to 560.
    const float top = screenHeight - command.rect.y, bottom = top - command.rect.height;
    b.StartRun(isText);
    if (!isText) {
      b.Quad({left, bottom}, {right, top}, command.color, plain);
      continue;
    }
    TextLayout layout;
    layout.size = kDebugGuiTextSize;
    layout.anchor = command.anchor;
    layout.alignment = AlignmentOf(command.anchor);
    BuildTextMesh(*font, command.text, layout, glyphs);
    const Vector2 at = AnchorPoint(command.anchor, left, right, bottom, top);
    const auto& v = glyphs.Vertices();
    const auto& uv = glyphs.Uvs();
    // Each glyph is four vertices in the same corner order as Quad, so q is its bottom-left and q
    // + 2 its top-right corner.
    for (size_t q = 0; q + 3 < v.size() && q + 3 < uv.size(); q += 4) {
      const Vector2 min = at + Vector2(v[q].x, v[q].y), max = at + Vector2(v[q + 2].x, v[q + 2].y);
      const float middle = (min.y + max.y) * 0.5f;
      // Sideways a glyph must fit whole, but vertically its middle decides, so text slightly
      // taller than its control still shows. A text that loses all its glyphs leaves an empty
      // submesh.
      if (min.x < left || max.x > right || middle < bottom || middle > top) continue;
      const Vector2 glyphUvs[4] = {uv[q], uv[q + 1], uv[q + 2], uv[q + 3]};
      b.Quad(min, max, command.color, glyphUvs);
    }
  }
  mesh.Clear();
  mesh.SetVertices(std::move(b.vertices));
  mesh.SetColors(std::move(b.colors));
  mesh.SetUvs(std::move(b.uvs));
  mesh.SetSubMeshCount(static_cast<int>(b.submeshes.size()));
  for (size_t i = 0; i < b.submeshes.size(); ++i) {
    mesh.SetTriangles(std::move(b.submeshes[i]), static_cast<int>(i));
  }
  return b.text;
}

}  // namespace engine
