#pragma once
#include "platform/scene/behaviour.h"

// The menu's view: one world unit is half the screen height, so the half width is the screen
// classification's UIRange. A screen narrower than 4:3 (a phone held upright) widens the view
// instead, so that the layout's central 4:3 stays on screen.
struct MenuView {
  static constexpr float minHalfWidth = 4.0f / 3.0f;

  // The camera's orthographic size: 1, or more on narrow screens.
  static float OrthographicSize();
  // Half the visible width in world units: UIRange, or the minimum on narrow screens.
  static float HalfWidth();
};

// On the menu camera: sets its orthographic size for the screen when created.
class MenuViewCamera : public engine::Behaviour {
 public:
  static void DeclareType();
  void OnCreate() override;
};
