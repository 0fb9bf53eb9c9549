#pragma once
#include <string>

#include "core/touch/button.h"
#include "data/menu_button_color.h"
#include "platform/scene/ref.h"

namespace engine {
class SpriteRenderer;
class TextMesh;
}  // namespace engine

// A button of the menus: it acts only through the input gate, with the button sound.
class MenuButton : public Button {
 public:
  static void DeclareType();
  void OnTouchDown() override;
  void OnTouchDrag() override;
  void OnTouchUp() override;
};

// A menu button on a coloured long underlay, which turns over while the finger is down.
class ColoredMenuButton : public MenuButton {
 public:
  static void DeclareType();
  engine::Ref<engine::SpriteRenderer> underlay;
  MenuButtonColor currentColor = MenuButtonColor::Green;

  void OnTouchDown() override;
  void OnTouchUp() override;

  void Set(engine::Behaviour* target, const std::string& actionName, MenuButtonColor color);
  void SetAction(engine::Behaviour* target, const std::string& actionName);
  void SetDisplay(MenuButtonColor color);
  void RefreshColor();
  // Disabled buttons show the gray underlay.
  void ToggleColor(bool enable);
  void Toggle(bool enable);
};

class ColoredMenuButtonWithLabel : public ColoredMenuButton {
 public:
  static void DeclareType();
  engine::Ref<engine::TextMesh> labelDisplay;

  void Set(engine::Behaviour* target, const std::string& actionName, MenuButtonColor color,
           const std::string& label);
  void SetDisplay(MenuButtonColor color, const std::string& label);
};

// Underlay turn shared by the coloured buttons.
void TurnUnderlay(engine::SpriteRenderer* underlay, bool pressed);
