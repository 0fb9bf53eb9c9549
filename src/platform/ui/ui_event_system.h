#pragma once
#include <map>

#include "platform/ui/ui_pointer.h"

namespace engine {

class UiGraphic;

// The interface's event dispatch: every frame it takes the touches of the input layer (the
// mouse is finger 0), finds the topmost graphic under each new finger on the canvases and
// sends presses, clicks and drags to the handlers above it. A finger that moves more than
// `dragThreshold` canvas units becomes a drag and is no click any more. While several are
// live only the oldest one dispatches, so that no touch is handled twice.
class UiEventSystem : public Behaviour {
 public:
  static void DeclareType();
  float dragThreshold = 10.0f;

  // The topmost touchable graphic under a screen point, and its canvas; none when there is none.
  static UiGraphic* RaycastScreen(Vector2 screenPoint, UiCanvas** canvas = nullptr);

  void Update() override;
  void OnDisable() override;

 private:
  void Press(int finger, Vector2 screenPoint);
  void Move(PointerEventData& data, Vector2 screenPoint);
  void Release(PointerEventData& data, Vector2 screenPoint, bool canceled);

  bool IsTheDispatcher();

  std::map<int, PointerEventData> pointers_;
};

}  // namespace engine
