#pragma once
#include <string>

#include "platform/events/event.h"
#include "platform/ui/ui_pointer.h"

namespace engine {

class UiGraphic;

// A button of the interface: a click raises `onClick` and calls `methodToCall` by name on
// `target` (after this frame's update, like every call by name). While pressed its graphic
// shows `pressedColor`; a button that is not interactable does nothing.
class UiButton : public UiPointerHandler {
 public:
  static void DeclareType();
  Ref<Behaviour> target;
  std::string methodToCall;
  Ref<UiGraphic> targetGraphic;
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  bool interactable = true;

  Event<> onClick;

  bool HandlesPress() const override { return true; }
  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnPointerClick(PointerEventData& data) override;

 private:
  Color released_ = Color::White();
  bool pressed_ = false;
};

}  // namespace engine
