#pragma once
#include <string>

#include "core/touch/touchable.h"
#include "data/menu_button_color.h"
#include "platform/math/vector_math.h"
#include "platform/scene/ref.h"

class Roller;
namespace engine {
class SpriteRenderer;
}

// Receives the taps of int buttons by the button's id.
class IIntButtonReceiver {
 public:
  virtual ~IIntButtonReceiver() = default;
  virtual void ButtonPressed(int id) = 0;
};

// A strip of a roller that only rolls it.
class RollerControl : public Touchable {
 public:
  static void DeclareType();
  engine::Ref<Roller> roller;

  void OnTouchDown() override;
  void OnTouchDrag() override;
  void OnTouchUp() override;
};

// Tells a tap from a drag: a touch that stays within the dead zone and ends within half a
// second is a tap; anything else only rolls the roller under it.
class TapOrDrag {
 public:
  static constexpr float tapTime = 0.5f;

  // The dead zone of `pixels` as a squared share of the screen height.
  static float DeadzoneOf(float pixels);
  void Down(const engine::Vector2& pointer);
  void Drag(const engine::Vector2& pointer, float deadzone);
  bool IsTap() const;

  float pressedTime = 0.0f;
  bool hasLeftDeadzone = false;
  engine::Vector2 initialInput{0.0f};
};

// A button on a scrolling card: a tap calls `control`'s method by name.
class RollerButton : public Touchable {
 public:
  static void DeclareType();
  engine::Ref<Roller> roller;
  engine::Ref<engine::Behaviour> control;
  std::string methodToCall;
  float deadzoneLength = 10.0f;
  TapOrDrag touch;

  void OnCreate() override;
  void OnTouchDown() override;
  void OnTouchDrag() override;
  void OnTouchUp() override;
};

// A button on a scrolling card that tells its receiver its id.
class RollerIntButton : public Touchable {
 public:
  static void DeclareType();
  IIntButtonReceiver* receiver = nullptr;
  engine::Ref<Roller> roller;
  int id = 0;
  float deadzoneLength = 5.0f;
  TapOrDrag touch;

  void OnCreate() override;
  void OnTouchDown() override;
  void OnTouchDrag() override;
  void OnTouchUp() override;
};

// A roller button of the menus: a touch that begins with the gate closed is ignored to its end.
class MenuRollerButton : public RollerButton {
 public:
  static void DeclareType();
  bool isValidInput = false;

  void OnTouchDown() override;
  void OnTouchDrag() override;
  void OnTouchUp() override;
};

class ColoredMenuRollerButton : public MenuRollerButton {
 public:
  static void DeclareType();
  engine::Ref<engine::SpriteRenderer> underlay;
  MenuButtonColor currentColor = MenuButtonColor::Green;

  void OnTouchDown() override;
  void OnTouchUp() override;
  void SetDisplay(MenuButtonColor color);
  void RefreshColor();
  void ToggleColor(bool enable);
};

// As MenuRollerButton, without the sound.
class MenuRollerIntButton : public RollerIntButton {
 public:
  static void DeclareType();
  bool isValidInput = false;

  void OnTouchDown() override;
  void OnTouchDrag() override;
  void OnTouchUp() override;
};
