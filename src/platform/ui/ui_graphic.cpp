/*
 * Turns a graphic's quads into a mesh and submits it for drawing. The layout pass stores the
 * rectangle, pivot point, clip and order; the mesh is rebuilt only at the next draw, and only if
 * the geometry or the content changed. Quads are built in canvas units and then shifted so that
 * the pivot point is the mesh's origin, matching where the layout puts the object.
 */
#include "platform/ui/ui_graphic.h"

#include <algorithm>

#include "platform/reflect/type_registry.h"
#include "platform/scene/transform.h"

namespace engine {

void UiQuads::Add(Vector2 min, Vector2 max, Vector4 uv, const std::optional<Rect>& clip) {
  // Empty quads end here, which also keeps the divisions below from dividing by zero.
  if (max.x <= min.x || max.y <= min.y) return;
  Vector2 lo = min, hi = max;
  if (clip) {
    lo = Vector2(std::max(lo.x, clip->x), std::max(lo.y, clip->y));
    hi = Vector2(std::min(hi.x, clip->x + clip->width), std::min(hi.y, clip->y + clip->height));
    if (hi.x <= lo.x || hi.y <= lo.y) return;
  }
  // Texture coordinates are measured on the uncut quad, so clipping crops the picture and does not
  // squeeze it. For a quad from 0 to 100 clipped at 25, with a texture rect starting at 0 and 1
  // wide, the left edge gets 0.25.
  auto u = [&](float x) { return uv.x + uv.z * (x - min.x) / (max.x - min.x); };
  auto v = [&](float y) { return uv.y + uv.w * (y - min.y) / (max.y - min.y); };
  // Indices start after the vertices already present, so several quads can share one mesh.
  const int base = static_cast<int>(vertices.size());
  vertices.insert(vertices.end(), {{lo.x, lo.y, 0}, {lo.x, hi.y, 0}, {hi.x, hi.y, 0}, {hi.x, lo.y, 0}});
  uvs.insert(uvs.end(), {{u(lo.x), v(lo.y)}, {u(lo.x), v(hi.y)}, {u(hi.x), v(hi.y)}, {u(hi.x), v(lo.y)}});
  triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

bool UiGraphic::Contains(Vector2 p) const {
  if (!rect_.Contains(p.x, p.y)) return false;
  return !clip_ || clip_->Contains(p.x, p.y);
}

void UiGraphic::SetLaidOut(const Rect& rect, Vector2 pivotPoint, const std::optional<Rect>& clip, int order) {
  // The order is left out of the comparison because it is not part of the mesh; a new order alone
  // costs no rebuild.
  if (!(rect == rect_) || pivotPoint != pivotPoint_ || clip != clip_) changed_ = true;
  rect_ = rect;
  pivotPoint_ = pivotPoint;
  clip_ = clip;
  sortingOrder = order;
}

void UiGraphic::Rebuild() {
  changed_ = false;
  UiQuads quads;
  BuildQuads(quads);
  // The object sits at the pivot point; the mesh is around it.
  for (Vector3& v : quads.vertices) v -= Vector3(pivotPoint_, 0.0f);
  // The count is taken before the vertices are moved away, as the normals and colours need one
  // entry per vertex.
  const size_t count = quads.vertices.size();
  mesh_->Clear();
  mesh_->SetVertices(std::move(quads.vertices));
  mesh_->SetNormals(std::vector<Vector3>(count, Vector3(0, 0, -1)));
  mesh_->SetColors(std::vector<Color>(count, Color::White()));
  mesh_->SetUvs(std::move(quads.uvs));
  mesh_->SetTriangles(std::move(quads.triangles));
  // Bounds cover the whole laid-out rectangle, even where the clip or the quads leave part of it
  // empty.
  mesh_->SetBounds(Bounds::FromMinMax(Vector3(rect_.x - pivotPoint_.x, rect_.y - pivotPoint_.y, 0),
                                      Vector3(rect_.x + rect_.width - pivotPoint_.x,
                                              rect_.y + rect_.height - pivotPoint_.y, 0)));
}

// Worked out from the rectangle and not from the mesh, so it is current even before the rebuild.
Bounds UiGraphic::WorldBounds() const {
  const Bounds local = Bounds::FromMinMax(
      Vector3(rect_.x - pivotPoint_.x, rect_.y - pivotPoint_.y, 0),
      Vector3(rect_.x + rect_.width - pivotPoint_.x, rect_.y + rect_.height - pivotPoint_.y, 0));
  return local.Transformed(transform().LocalToWorldMatrix());
}

void UiGraphic::CollectDraws(DrawContext& context) {
  if (changed_ || ContentChanged()) Rebuild();
  const Texture* texture = DrawTexture();
  // With no texture or with everything clipped away, nothing is submitted.
  if (!texture || mesh_->Vertices().empty()) return;
  DrawItem item;
  item.mesh = mesh_.get();
  item.material = MaterialForDraw(0);
  item.mainTexture = texture;
  item.model = RenderMatrix();
  // The colour goes in as a tint over white vertices, so a change such as a button's pressed
  // colour needs no new mesh.
  item.tint = color;
  Submit(context, item, Vector3(item.model * Vector4(mesh_->GetBounds().center, 1.0f)));
}

void UiGraphic::DeclareType() {
  Reflect<UiGraphic>("UiGraphic")
      .Base<Renderer>()
      .Field("color", &UiGraphic::color)
      .Field("raycastTarget", &UiGraphic::raycastTarget);
}

}  // namespace engine
