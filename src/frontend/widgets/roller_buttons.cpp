/*
 * Turns touches on scrolling content into roller movement, taps or both. Buttons forward down,
 * drag and up to their roller, while a TapOrDrag tracks the same touch and decides at its end
 * whether the button fires as well. The menu variants wrap these handlers in a gate check made
 * once, at touch down. Down has to come first in each touch, since it records the start point and
 * time that the later steps measure against.
 */
#include "frontend/widgets/roller_buttons.h"

#include "core/sound/sfx_manager.h"
#include "data/sprite_manager.h"
#include "frontend/widgets/menu_button.h"
#include "frontend/widgets/menu_input_gate.h"
#include "frontend/widgets/roller.h"
#include "platform/input/input.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time/game_time.h"

namespace {
engine::Vector2 Pointer() { return engine::Input::PointerPosition(); }
}  // namespace

void RollerControl::OnTouchDown() {
  if (roller) roller->Pressed(Pointer());
}
void RollerControl::OnTouchDrag() {
  if (roller) roller->Dragged(Pointer());
}
void RollerControl::OnTouchUp() {
  if (roller) roller->Released();
}

// Squared so that Drag can compare without a square root: 10 pixels on a screen 1000 high give
// 0.01, stored as 0.0001. The height falls back to 1 to avoid dividing by zero.
float TapOrDrag::DeadzoneOf(float pixels) {
  const float height = static_cast<float>(engine::Screen::Height() > 0 ? engine::Screen::Height() : 1);
  const float share = pixels / height;
  return share * share;
}

void TapOrDrag::Down(const engine::Vector2& pointer) {
  initialInput = pointer;
  pressedTime = engine::Time::GameTime();
  hasLeftDeadzone = false;
}

void TapOrDrag::Drag(const engine::Vector2& pointer, float deadzone) {
  // Leaving the zone is final for this touch; coming back to the start point doesn't make it a tap
  // again.
  if (hasLeftDeadzone) return;
  const float width = static_cast<float>(engine::Screen::Width() > 0 ? engine::Screen::Width() : 1);
  const float height = static_cast<float>(engine::Screen::Height() > 0 ? engine::Screen::Height() : 1);
  // Sideways moves are taken as a share of the width and upright ones of the height. On a 2000 by
  // 1000 screen a zone of 10 pixels therefore reaches 20 pixels sideways and 10 up or down.
  const engine::Vector2 moved((pointer.x - initialInput.x) / width, (pointer.y - initialInput.y) / height);
  if (moved.x * moved.x + moved.y * moved.y > deadzone) hasLeftDeadzone = true;
}

// Valid only after Down. A touch lasting exactly tapTime is no longer a tap.
bool TapOrDrag::IsTap() const { return !hasLeftDeadzone && engine::Time::GameTime() - pressedTime < tapTime; }

// Converts the field in place, from pixels to a squared share of the height. It must run once
// only, as a second run would read the share as pixels. Code that changes the field later has to
// supply the converted form.
void RollerButton::OnCreate() { deadzoneLength = TapOrDrag::DeadzoneOf(deadzoneLength); }

void RollerButton::OnTouchDown() {
  if (roller) roller->Pressed(Pointer());
  touch.Down(Pointer());
}

void RollerButton::OnTouchDrag() {
  touch.Drag(Pointer(), deadzoneLength);
  // The roller gets the drag even inside the dead zone, so a tap may also nudge the strip a
  // little.
  if (roller) roller->Dragged(Pointer());
}

void RollerButton::OnTouchUp() {
  // The tap is delivered before the roller is released, so the called method still finds the
  // roller held.
  if (touch.IsTap() && control) control->Invoke(methodToCall, 0.0f);
  if (roller) roller->Released();
}

void RollerIntButton::OnCreate() { deadzoneLength = TapOrDrag::DeadzoneOf(deadzoneLength); }

void RollerIntButton::OnTouchDown() {
  if (roller) roller->Pressed(Pointer());
  touch.Down(Pointer());
}

void RollerIntButton::OnTouchDrag() {
  touch.Drag(Pointer(), deadzoneLength);
  if (roller) roller->Dragged(Pointer());
}

void RollerIntButton::OnTouchUp() {
  // A button without a receiver still rolls its roller, but its taps are dropped.
  if (touch.IsTap() && receiver) receiver->ButtonPressed(id);
  if (roller) roller->Released();
}

void MenuRollerButton::OnTouchDown() {
  // The gate is read once and the answer kept for the whole touch. If it closes midway, the up
  // event still gets through; otherwise the roller would stay held and keep updating.
  isValidInput = MenuInputGate::open;
  if (!isValidInput) return;
  if (SFXManager* sfx = SFXManager::Instance()) sfx->PlayButtonSound();
  RollerButton::OnTouchDown();
}

void MenuRollerButton::OnTouchDrag() {
  if (isValidInput) RollerButton::OnTouchDrag();
}

void MenuRollerButton::OnTouchUp() {
  if (isValidInput) RollerButton::OnTouchUp();
}

void ColoredMenuRollerButton::OnTouchDown() {
  // The underlay is switched outside the gate check, here and in OnTouchUp, so both calls are made
  // even for a touch that the gate rejects.
  TurnUnderlay(underlay.Get(), true);
  MenuRollerButton::OnTouchDown();
}

void ColoredMenuRollerButton::OnTouchUp() {
  TurnUnderlay(underlay.Get(), false);
  MenuRollerButton::OnTouchUp();
}

void ColoredMenuRollerButton::SetDisplay(MenuButtonColor color) {
  currentColor = color;
  RefreshColor();
}

void ColoredMenuRollerButton::RefreshColor() {
  const SpriteManager* sprites = SpriteManager::Instance();
  if (underlay && sprites) underlay->sprite = sprites->GetLongButton(currentColor);
}

void ColoredMenuRollerButton::ToggleColor(bool enable) {
  if (enable) {
    RefreshColor();
    return;
  }
  // Gray replaces only the sprite: currentColor is kept, so enabling brings the old colour back,
  // and touches are handled as before.
  const SpriteManager* sprites = SpriteManager::Instance();
  if (underlay && sprites) underlay->sprite = sprites->menuButtonLongGray;
}

void MenuRollerIntButton::OnTouchDown() {
  isValidInput = MenuInputGate::open;
  if (isValidInput) RollerIntButton::OnTouchDown();
}

void MenuRollerIntButton::OnTouchDrag() {
  if (isValidInput) RollerIntButton::OnTouchDrag();
}

void MenuRollerIntButton::OnTouchUp() {
  if (isValidInput) RollerIntButton::OnTouchUp();
}

void RollerControl::DeclareType() {
  engine::Reflect<RollerControl>("RollerControl").Base<Touchable>().Field("roller", &RollerControl::roller);
}

void RollerButton::DeclareType() {
  engine::Reflect<RollerButton>("RollerButton")
      .Base<Touchable>()
      .Field("roller", &RollerButton::roller)
      .Field("control", &RollerButton::control)
      .Field("methodToCall", &RollerButton::methodToCall);
}

// `receiver` is a plain pointer and isn't reflected, so code has to set it, and must clear it if
// the receiver goes away before the button.
void RollerIntButton::DeclareType() {
  engine::Reflect<RollerIntButton>("RollerIntButton")
      .Base<Touchable>()
      .Field("roller", &RollerIntButton::roller)
      .Field("id", &RollerIntButton::id);
}

void MenuRollerButton::DeclareType() {
  engine::Reflect<MenuRollerButton>("MenuRollerButton").Base<RollerButton>();
}

void ColoredMenuRollerButton::DeclareType() {
  engine::Reflect<ColoredMenuRollerButton>("ColoredMenuRollerButton")
      .Base<MenuRollerButton>()
      .Field("underlay", &ColoredMenuRollerButton::underlay)
      .Field("currentColor", &ColoredMenuRollerButton::currentColor);
}

void MenuRollerIntButton::DeclareType() {
  engine::Reflect<MenuRollerIntButton>("MenuRollerIntButton").Base<RollerIntButton>();
}
