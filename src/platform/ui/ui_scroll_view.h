#pragma once
#include "platform/ui/ui_pointer.h"

namespace engine {

class UiRect;
class UiScrollbar;

// A view that moves its content up and down under a dragging finger. Subclasses may take over
// the beginning, the updates and the end of a drag. The content keeps its anchor point
// covered: it may move until one of its edges reaches that point. The vertical bar shows
// where the content is.
class UiScrollView : public UiPointerHandler {
 public:
  static void DeclareType();
  Ref<UiRect> content;
  Ref<UiScrollbar> verticalScrollbar;

  bool HandlesDrag() const override { return true; }
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;

  bool IsDragging() const { return dragging_; }
  // The range the content's anchored y may take.
  float MinY() const;
  float MaxY() const;

  void LateUpdate() override;

 private:
  bool dragging_ = false;
  float startPointerY_ = 0;
  float startContentY_ = 0;
};

}  // namespace engine
