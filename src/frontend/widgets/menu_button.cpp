/*
 * Buttons that hand touches to the base Button only while the menu input gate is open, with a
 * coloured variant that looks after its underlay sprite and a labelled one that adds text. A touch
 * on a coloured button first turns the underlay, then meets the gate check, then reaches the base
 * handling. Set stores the target and method name in inherited fields and shows the button.
 */
#include "frontend/widgets/menu_button.h"

#include "core/sound/sfx_manager.h"
#include "data/sprite_manager.h"
#include "frontend/widgets/menu_input_gate.h"
#include "platform/base/log.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"

void MenuButton::OnTouchDown() {
  if (!MenuInputGate::open) {
    engine::Log::Warning("[MenuButton] Action cancelled, input disabled");
    return;
  }
  Button::OnTouchDown();
  // Reached only past the gate, so a refused press makes no sound.
  if (SFXManager* sfx = SFXManager::Instance()) sfx->PlayButtonSound();
}

void MenuButton::OnTouchDrag() {
  if (MenuInputGate::open) Button::OnTouchDrag();
}

void MenuButton::OnTouchUp() {
  // The gate is asked again at each phase of a touch, so a press that was let in does not
  // guarantee that its release is.
  if (MenuInputGate::open) Button::OnTouchUp();
}

void TurnUnderlay(engine::SpriteRenderer* underlay, bool pressed) {
  if (!underlay) return;
  // Sets a fixed angle instead of adding a half turn, so repeated presses, or a release without a
  // press, still end the right way up.
  underlay->transform().SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, pressed ? 180.0f : 0.0f));
}

void ColoredMenuButton::OnTouchDown() {
  // Comes before the gate check, so the underlay turns even for a press that is refused.
  TurnUnderlay(underlay.Get(), true);
  MenuButton::OnTouchDown();
}

void ColoredMenuButton::OnTouchUp() {
  // Also independent of the gate; otherwise a gate closed in mid-press would leave the underlay
  // turned over.
  TurnUnderlay(underlay.Get(), false);
  MenuButton::OnTouchUp();
}

void ColoredMenuButton::Set(engine::Behaviour* target, const std::string& actionName, MenuButtonColor color) {
  SetAction(target, actionName);
  currentColor = color;
  RefreshColor();
  // Activated last, so the button appears with its action and colour already in place.
  gameObject().SetActive(true);
}

void ColoredMenuButton::SetAction(engine::Behaviour* target, const std::string& actionName) {
  control.Reset(target);
  methodToCall = actionName;
}

void ColoredMenuButton::SetDisplay(MenuButtonColor color) {
  currentColor = color;
  RefreshColor();
}

void ColoredMenuButton::RefreshColor() {
  const SpriteManager* sprites = SpriteManager::Instance();
  // With no sprite manager or underlay the sprite stays as it is, but currentColor has been
  // recorded and a later refresh can apply it.
  if (underlay && sprites) underlay->sprite = sprites->GetLongButton(currentColor);
}

// Changes the sprite only: the action and the active state stay as they are. currentColor is kept
// while the button is gray, so enabling brings the same colour back.
void ColoredMenuButton::ToggleColor(bool enable) {
  if (enable) {
    RefreshColor();
    return;
  }
  const SpriteManager* sprites = SpriteManager::Instance();
  if (underlay && sprites) underlay->sprite = sprites->menuButtonLongGray;
}

void ColoredMenuButton::Toggle(bool enable) { gameObject().SetActive(enable); }

void ColoredMenuButtonWithLabel::Set(engine::Behaviour* target, const std::string& actionName,
                                     MenuButtonColor color, const std::string& label) {
  // The four-argument Set hides the inherited one by name, so the base version has to be called
  // with its class name.
  ColoredMenuButton::Set(target, actionName, color);
  if (labelDisplay) labelDisplay->text = label;
}

void ColoredMenuButtonWithLabel::SetDisplay(MenuButtonColor color, const std::string& label) {
  ColoredMenuButton::SetDisplay(color);
  if (labelDisplay) labelDisplay->text = label;
}

void MenuButton::DeclareType() {
  engine::Reflect<MenuButton>("MenuButton").Base<Button>();
}

void ColoredMenuButton::DeclareType() {
  engine::Reflect<ColoredMenuButton>("ColoredMenuButton")
      .Base<MenuButton>()
      .Field("underlay", &ColoredMenuButton::underlay)
      .Field("currentColor", &ColoredMenuButton::currentColor);
}

void ColoredMenuButtonWithLabel::DeclareType() {
  engine::Reflect<ColoredMenuButtonWithLabel>("ColoredMenuButtonWithLabel")
      .Base<ColoredMenuButton>()
      .Field("labelDisplay", &ColoredMenuButtonWithLabel::labelDisplay);
}
