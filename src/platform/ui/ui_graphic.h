#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "platform/math/vector_math.h"
#include "platform/render/mesh.h"
#include "platform/render/rect.h"
#include "platform/render/renderer.h"

namespace engine {

// Quads of a canvas graphic, in canvas units, clipped before they become a mesh.
struct UiQuads {
  std::vector<Vector3> vertices;
  std::vector<Vector2> uvs;
  std::vector<int> triangles;

  // An axis-aligned quad from `min` to `max` with the texture rect `uv` (x, y, width, height)
  // spread over it; the part outside `clip` is cut away, uvs cut with it.
  void Add(Vector2 min, Vector2 max, Vector4 uv, const std::optional<Rect>& clip);
};

// Something a canvas draws in one of its rectangles: a colour, a draw order from the
// hierarchy (later siblings on top) and an optional clip rectangle from the masks above it.
// It takes touches inside its rectangle when `raycastTarget` is set.
class UiGraphic : public Renderer {
 public:
  static void DeclareType();
  Color color = Color::White();
  bool raycastTarget = true;

  const Rect& CanvasRect() const { return rect_; }
  const std::optional<Rect>& Clip() const { return clip_; }
  // Inside the rectangle and the clip.
  bool Contains(Vector2 canvasPoint) const;

  // Set by the layout pass: where the graphic is, its clip and its draw order.
  void SetLaidOut(const Rect& rect, Vector2 pivotPoint, const std::optional<Rect>& clip, int order);

  Bounds WorldBounds() const override;
  void CollectDraws(DrawContext& context) override;

 protected:
  // The quads to draw, in canvas units; clip them with `Clip()`.
  virtual void BuildQuads(UiQuads& quads) const = 0;
  virtual const Texture* DrawTexture() const = 0;
  // What the graphic shows changed since the last build: the mesh is rebuilt before the draw.
  virtual bool ContentChanged() const { return false; }

 private:
  void Rebuild();

  Rect rect_;
  Vector2 pivotPoint_{0.0f};
  std::optional<Rect> clip_;
  bool changed_ = true;
  std::shared_ptr<Mesh> mesh_ = std::make_shared<Mesh>();
};

}  // namespace engine
