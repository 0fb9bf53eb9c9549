/*
 * Shows a share by moving the anchors of the handle. Both setters clamp to 0..1 and then call
 * Apply, which also runs on creation so that loaded values show.
 */
#include "platform/ui/ui_scrollbar.h"

#include "platform/math/vector_math.h"
#include "platform/reflect/type_registry.h"
#include "platform/ui/ui_rect.h"

namespace engine {

void UiScrollbar::SetSize(float size) {
  size_ = math::Clamp01(size);
  Apply();
}

void UiScrollbar::SetValue(float value) {
  value_ = math::Clamp01(value);
  Apply();
}

void UiScrollbar::Apply() {
  UiRect* rect = handle.Get();
  if (!rect) return;
  // Only the part the handle leaves free is travelled: size 0.2 at value 0.5 starts at 0.4 and
  // ends at 0.6, and value 1 ends exactly at 1.
  const float start = value_ * (1.0f - size_);
  const int axis = vertical ? 1 : 0;
  rect->anchorMin[axis] = start;
  rect->anchorMax[axis] = start + size_;
  rect->anchorMin[1 - axis] = 0.0f;
  rect->anchorMax[1 - axis] = 1.0f;
  rect->sizeDelta = Vector2(0.0f);
  rect->anchoredPosition = Vector2(0.0f);
}

void UiScrollbar::DeclareType() {
  Reflect<UiScrollbar>("UiScrollbar")
      .Base<Component>()
      .Field("handle", &UiScrollbar::handle)
      .Field("vertical", &UiScrollbar::vertical)
      .Field("size", &UiScrollbar::size_)
      .Field("value", &UiScrollbar::value_);
}

}  // namespace engine
