/*
 * Widens each debug line into a quad that faces the viewer and keeps its width in pixels at any
 * distance. CollectDraws rebuilds the strips for the camera at hand, since both their direction
 * and their width depend on the view, and submits them as a single item placed at the centre of
 * all lines.
 */
#include "platform/render/debug_line_renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// World units one pixel spans at `point`, as the view projects it.
float PixelSpan(const CameraView& view, const Vector3& point) {
  // The view's height is 2 in clip space after division by w, which gives 2w / (scale * height):
  // with w 10, a projection scale of 2 and 1000 pixels, a pixel spans 0.01 units. The lower limit
  // on w keeps a width for points level with the eye.
  const float w = std::max(std::fabs((view.viewProjection * Vector4(point, 1.0f)).w), 1e-4f);
  const float scale = std::fabs(view.projection[1][1]) * static_cast<float>(std::max(view.height, 1));
  return scale > 0.0f ? 2.0f * w / scale : 0.0f;
}

}  // namespace

void BuildLineStrips(const std::vector<DebugLine>& lines, const CameraView& view, Mesh& mesh) {
  // Orthographic projections keep w at 1; perspective ones carry the depth there.
  const bool orthographic = view.projection[3][3] == 1.0f;
  std::vector<Vector3> vertices;
  std::vector<Color> colors;
  std::vector<int> triangles;
  vertices.reserve(lines.size() * 4);
  colors.reserve(lines.size() * 4);
  triangles.reserve(lines.size() * 6);
  for (const DebugLine& line : lines) {
    const Vector3 along = line.to - line.from;
    const Vector3 middle = (line.from + line.to) * 0.5f;
    // Orthographic sight lines are parallel, so one direction serves every line; in perspective it
    // runs from the line's middle to the eye.
    const Vector3 toEye = orthographic ? -view.forward : view.position - middle;
    // Perpendicular to both the line and the line of sight, so the strip shows its full width.
    const Vector3 side = math::Normalized(math::Cross(along, toEye));
    if (side == Vector3(0.0f)) continue;
    const float half = kDebugLineWidth * 0.5f;
    // Each end is scaled by its own depth: the far end is wider in the world, so that both look
    // equally wide on the screen.
    const Vector3 a = side * (PixelSpan(view, line.from) * half);
    const Vector3 b = side * (PixelSpan(view, line.to) * half);
    const int base = static_cast<int>(vertices.size());
    // The corners go around the strip, so the two triangles share the diagonal from the first to
    // the third.
    vertices.insert(vertices.end(), {line.from - a, line.from + a, line.to + b, line.to - b});
    colors.insert(colors.end(), 4, line.color);
    triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  mesh.Clear();
  mesh.SetVertices(std::move(vertices));
  mesh.SetColors(std::move(colors));
  mesh.SetTriangles(std::move(triangles));
}

Bounds DebugLineRenderer::WorldBounds() const {
  const std::vector<DebugLine>& lines = DebugLines::Lines();
  // Needed before front(), which has no meaning on an empty list.
  if (lines.empty()) return Bounds{};
  Vector3 min = lines.front().from, max = min;
  for (const DebugLine& line : lines) {
    min = glm::min(min, glm::min(line.from, line.to));
    max = glm::max(max, glm::max(line.from, line.to));
  }
  return Bounds::FromMinMax(min, max);
}

void DebugLineRenderer::CollectDraws(DrawContext& context) {
  const std::vector<DebugLine>& lines = DebugLines::Lines();
  if (lines.empty()) return;
  BuildLineStrips(lines, context.camera, *mesh_);
  DrawItem item;
  item.mesh = mesh_.get();
  item.material = MaterialForDraw(0);
  item.mainTexture = Texture::White().get();
  Submit(context, item, WorldBounds().center);
}

std::shared_ptr<engine::Material> DebugLineRenderer::DefaultMaterial() const {
  static const auto material = [] {
    auto made = std::make_shared<engine::Material>("Text");
    made->SetName("Debug Lines");
    return made;
  }();
  return material;
}

}  // namespace engine
