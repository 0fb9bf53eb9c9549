/*
 * Tints the target graphic while the button is held and puts the saved colour back on release. A
 * click raises the event first and then invokes the named method on the target. Down and up share
 * the saved colour and the pressed flag.
 */
#include "platform/ui/ui_button.h"

#include "platform/base/log.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui_graphic.h"

namespace engine {

void UiButton::OnPointerDown(PointerEventData&) {
  // A second finger on a held button is ignored; otherwise the tinted colour would be saved as the
  // released one.
  if (!interactable || pressed_) return;
  if (UiGraphic* graphic = targetGraphic.Get()) {
    released_ = graphic->color;
    graphic->color = Color(released_.r * pressedColor.r, released_.g * pressedColor.g,
                           released_.b * pressedColor.b, released_.a * pressedColor.a);
    pressed_ = true;
  }
}

void UiButton::OnPointerUp(PointerEventData&) {
  // `interactable` is not asked here, so a button switched off while held still gets its colour
  // back.
  if (!pressed_) return;
  pressed_ = false;
  if (UiGraphic* graphic = targetGraphic.Get()) graphic->color = released_;
}

void UiButton::OnPointerClick(PointerEventData&) {
  if (!interactable) return;
  Fire(onClick);
  if (methodToCall.empty()) return;
  if (Behaviour* behaviour = target.Get()) {
    behaviour->Invoke(methodToCall, 0.0f);
  } else {
    Log::Error(Str("[UiButton] ", gameObject().Name(), " has no target for \"", methodToCall, "\""));
  }
}

void UiButton::DeclareType() {
  Reflect<UiButton>("UiButton")
      .Base<UiPointerHandler>()
      .Field("target", &UiButton::target)
      .MethodNameField("methodToCall", &UiButton::methodToCall, &UiButton::target)
      .Field("targetGraphic", &UiButton::targetGraphic)
      .Field("pressedColor", &UiButton::pressedColor)
      .Field("interactable", &UiButton::interactable);
}

}  // namespace engine
