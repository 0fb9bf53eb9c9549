#pragma once
#include "platform/math/vector_math.h"
#include "platform/render/rect.h"
#include "platform/scene/component.h"

namespace engine {

// A rectangle of a canvas, placed inside its parent's rectangle: the anchors are fractions of
// the parent's size, the pivot a fraction of its own. Its size is the span between the anchors
// plus `sizeDelta`, and its pivot lies `anchoredPosition` away from the anchors' reference
// point. The canvas's layout pass works out where it is (canvas units, y up from the bottom).
class UiRect : public Component {
 public:
  static void DeclareType();
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition{0.0f};
  Vector2 sizeDelta{100.0f, 100.0f};

  // As of the last layout pass.
  const Rect& CanvasRect() const { return rect_; }
  Vector2 PivotPoint() const { return pivotPoint_; }
  float Height() const { return rect_.height; }
  float Width() const { return rect_.width; }

  // Written by the layout pass only.
  void SetLaidOut(const Rect& rect, Vector2 pivotPoint) {
    rect_ = rect;
    pivotPoint_ = pivotPoint;
  }

 private:
  Rect rect_;
  Vector2 pivotPoint_{0.0f};
};

}  // namespace engine
