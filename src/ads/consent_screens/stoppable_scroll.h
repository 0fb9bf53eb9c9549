#pragma once
#include "platform/ui/ui_scroll_view.h"

// The privacy screen's scroll view: after StopDrag the finger stops moving the content until
// a new drag begins.
class StoppableScroll : public engine::UiScrollView {
 public:
  static void DeclareType();
  // The next drag update ends the current drag.
  void StopDrag() { dragStop_ = true; }

  void OnBeginDrag(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData& data) override;

 private:
  bool dragStop_ = false;
};
