/*
 * Asks the Java plug-in to hide the bar at start and again on each resume or regained focus, since
 * Android can bring the bar back in between.
 */
#include "core/app/hide_navigation_bar.h"

#include "platform/base/runtime_platform.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"

void HideNavigationBar::Start() {
  // Keeps the object across scene changes, so later pause and focus notices still reach it.
  gameObject().SetPersistent();
  Hide();
}

void HideNavigationBar::Hide() {
  // iOS has no Java side to ask.
  if (engine::Platform::Current() == engine::RuntimePlatform::IOS) return;
  androidClass = std::make_unique<engine::JavaClass>(kPluginClass);
  androidClass->CallStatic("hideNavigationBar");
}

void HideNavigationBar::OnApplicationPause(bool paused) {
  if (!paused) Hide();
}

void HideNavigationBar::OnApplicationFocus(bool focused) {
  if (focused) Hide();
}

void HideNavigationBar::DeclareType() {
  engine::Reflect<HideNavigationBar>("HideNavigationBar").Base<engine::Behaviour>().Method("Hide", &HideNavigationBar::Hide);
}
