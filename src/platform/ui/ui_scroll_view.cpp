/*
 * Moves the content vertically with the finger and mirrors its place on the bar. OnBeginDrag
 * stores the starting positions that OnDrag measures from, and LateUpdate sets the bar from
 * wherever the content then is.
 */
#include "platform/ui/ui_scroll_view.h"

#include "platform/math/vector_math.h"
#include "platform/reflect/type_registry.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_scrollbar.h"

namespace engine {

// With a height of 400 and pivot.y 0.25 the range runs from -300 here to 100 in MaxY, so it spans
// the content's height.
float UiScrollView::MinY() const {
  const UiRect* rect = content.Get();
  return rect ? -(1.0f - rect->pivot.y) * rect->Height() : 0.0f;
}

float UiScrollView::MaxY() const {
  const UiRect* rect = content.Get();
  return rect ? rect->pivot.y * rect->Height() : 0.0f;
}

void UiScrollView::OnBeginDrag(PointerEventData& data) {
  UiRect* rect = content.Get();
  if (!rect) return;
  dragging_ = true;
  startPointerY_ = data.position.y;
  startContentY_ = rect->anchoredPosition.y;
}

void UiScrollView::OnDrag(PointerEventData& data) {
  UiRect* rect = content.Get();
  if (!dragging_ || !rect) return;
  // Works from the drag's start, not from the last step, so movement past a limit does not build
  // up an error.
  rect->anchoredPosition.y = math::Clamp(startContentY_ + data.position.y - startPointerY_, MinY(), MaxY());
}

void UiScrollView::OnEndDrag(PointerEventData&) { dragging_ = false; }

void UiScrollView::LateUpdate() {
  UiScrollbar* bar = verticalScrollbar.Get();
  const UiRect* rect = content.Get();
  if (!bar || !rect) return;
  const float range = MaxY() - MinY();
  // The top of the content shows at the top of the bar.
  bar->SetValue(range > 0 ? 1.0f - (rect->anchoredPosition.y - MinY()) / range : 1.0f);
}

void UiScrollView::DeclareType() {
  Reflect<UiScrollView>("UiScrollView")
      .Base<UiPointerHandler>()
      .Field("content", &UiScrollView::content)
      .Field("verticalScrollbar", &UiScrollView::verticalScrollbar);
}

}  // namespace engine
