/*
 * Puts a stop flag in front of the scroll view's dragging: while it is set, OnDrag ends the drag
 * instead of moving the content, and OnBeginDrag lifts it.
 */
#include "ads/consent_screens/stoppable_scroll.h"

#include "platform/reflect/type_registry.h"

void StoppableScroll::OnBeginDrag(engine::PointerEventData& data) {
  dragStop_ = false;
  UiScrollView::OnBeginDrag(data);
}

void StoppableScroll::OnDrag(engine::PointerEventData& data) {
  if (dragStop_) {
    data.dragging = false;
    OnEndDrag(data);
    return;
  }
  UiScrollView::OnDrag(data);
}

void StoppableScroll::DeclareType() {
  engine::Reflect<StoppableScroll>("StoppableScroll").Base<engine::UiScrollView>();
}
