/*
 * Works out how much of the world the menu camera shows from the screen's UIRange, and applies
 * that to the camera when its component is created. HalfWidth builds on the same size, so layout
 * code and camera agree on the visible width.
 */
#include "frontend/widgets/menu_view.h"

#include <algorithm>

#include "core/app/device.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"

float MenuView::OrthographicSize() {
  const float range = Device::UIRange();
  // A UIRange of 1 gives a size of 4/3 and so a half width of 4/3, while a range of 1.5 keeps size
  // 1. A range of zero or less also gives 1, which avoids the division.
  return range > 0.0f && range < minHalfWidth ? minHalfWidth / range : 1.0f;
}

float MenuView::HalfWidth() { return Device::UIRange() * OrthographicSize(); }

void MenuViewCamera::OnCreate() {
  if (auto* camera = gameObject().GetComponent<engine::Camera>()) camera->orthographicSize = MenuView::OrthographicSize();
}

void MenuViewCamera::DeclareType() {
  engine::Reflect<MenuViewCamera>("MenuViewCamera").Base<engine::Behaviour>();
}
