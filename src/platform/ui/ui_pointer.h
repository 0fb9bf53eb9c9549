#pragma once
#include "platform/math/vector_math.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

namespace engine {

class UiCanvas;
class UiPointerHandler;

// One finger (or the mouse) on a canvas, from press to release. Positions are canvas units.
struct PointerEventData {
  int fingerId = -1;
  Vector2 position{0.0f};
  Vector2 pressPosition{0.0f};
  Vector2 delta{0.0f};
  // Set while a drag handler follows the finger; a handler that clears it during a drag update
  // ends the drag there (it runs its own end-of-drag handling then).
  bool dragging = false;
  // The finger has not moved far enough to be a drag, so releasing it over the pressed handler
  // is a click.
  bool eligibleForClick = true;
  Ref<UiCanvas> canvas;
  Ref<UiPointerHandler> pressed;
  Ref<UiPointerHandler> dragged;
};

// A behaviour that takes pointer events from the event system: presses and clicks when it
// says HandlesPress, drags when it says HandlesDrag. Events go to the handler nearest above
// the topmost graphic under the finger.
class UiPointerHandler : public Behaviour {
 public:
  static void DeclareType();
  virtual bool HandlesPress() const { return false; }
  virtual bool HandlesDrag() const { return false; }

  virtual void OnPointerDown(PointerEventData& data) {}
  virtual void OnPointerUp(PointerEventData& data) {}
  virtual void OnPointerClick(PointerEventData& data) {}
  virtual void OnBeginDrag(PointerEventData& data) {}
  virtual void OnDrag(PointerEventData& data) {}
  virtual void OnEndDrag(PointerEventData& data) {}
};

}  // namespace engine
