/*
 * Drives the real menu scene from tests. FrontendTest prepares the engine, input and screen, finds
 * objects by path and turns their positions into finger taps; MenuSceneTest loads the menu on top
 * of that. A tap goes from path to object, through the camera to a screen point, and then into the
 * scripted input that the world reads as frames run. The scene must be loaded before the menu
 * helpers are used, because they reach straight into it.
 */
#include "frontend/menu_test_support.h"

#include <memory>

#include "core/app/device.h"
#include "core/backkey/escape_button_handler.h"
#include "frontend/menus/menu_control.h"
#include "game/setup/game_setup.h"
#include "platform/input/device_info.h"
#include "platform/input/key_code.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/scenes/scene_manager.h"
#include "platform/store/key_value_store.h"
#include "platform/store/memory_key_value_store.h"

namespace menu_test {

void FrontendTest::SetUp() {
  EngineTest::SetUp();
  RegisterGameTypes();
  engine::Store::Install(std::make_unique<engine::MemoryKeyValueStore>());
  // Without this the world would not update the input system, and scripted touches and keys would
  // not reach the scene.
  engine::World::Get().AddSystem(&engine::InputSystem::Get());
  SetScreen(1280, 720);
  EscapeButtonHandler::Init();
}

void FrontendTest::TearDown() {
  // The input system is a singleton that outlives the test, so it is taken out while the world
  // still exists.
  engine::World::Get().RemoveSystem(&engine::InputSystem::Get());
  EngineTest::TearDown();
}

void FrontendTest::SetScreen(int width, int height) {
  engine::DeviceInfo::SetScreen(width, height, 160.0f);
  engine::Screen::SetSize(width, height);
  // Comes last because the aspect ratio has to be worked out from the size just set.
  Device::RefreshAspectRatio();
}

engine::GameObject* FrontendTest::Object(const std::string& path) {
  // Inactive objects too: hidden panes and windows are looked at as well.
  const size_t slash = path.find('/');
  const std::string rootName = path.substr(0, slash);
  // For "Menu/Panes/Main" the root is "Menu" and the rest, "Panes/Main", is looked up below it. If
  // a root has the right name but lacks the child, the search goes on to the next root of that
  // name. Null means nothing matched.
  for (const auto& root : engine::World::Get().Roots()) {
    if (!root || root->IsDestroyed() || root->Name() != rootName) continue;
    if (slash == std::string::npos) return root.get();
    if (engine::Transform* t = root->transform().Find(path.substr(slash + 1))) return &t->gameObject();
  }
  return nullptr;
}

engine::Vector2 FrontendTest::ScreenOf(const engine::Camera& camera, const std::string& path) {
  engine::GameObject* object = Object(path);
  EXPECT_NE(object, nullptr) << "no object " << path;
  // A missing object is recorded as a failure, and the point (-1, -1) lies off the screen, so the
  // tap that follows hits nothing and the test can go on.
  if (!object) return engine::Vector2(-1.0f);
  const engine::Vector3 p = camera.WorldToScreenPoint(object->transform().Position());
  return engine::Vector2(p.x, p.y);
}

void FrontendTest::TapAt(const engine::Vector2& point) {
  Script().TouchDown(0, point);
  // Down and up fall in separate frames, so the scene sees a touch begin before it sees it end.
  Frames(1);
  Script().TouchUp(0);
  Frames(1);
}

void FrontendTest::PressBack() {
  Script().KeyPress(engine::KeyCode::Escape);
  Frames(2);
}

void MenuSceneTest::SetUp() {
  FrontendTest::SetUp();
  // Physics settings are in place before the scene creates its objects.
  ASSERT_TRUE(engine::Physics::LoadSettings("ProjectSettings/Physics"));
  LoadMenu();
}

void MenuSceneTest::LoadMenu() {
  // A failed assertion leaves this function alone, not the caller, so a test that calls LoadMenu
  // still runs its next line.
  ASSERT_TRUE(engine::SceneManager::Get().LoadSceneNow("Menu"));
  Frames(1);
  Settle();
  ASSERT_TRUE(MenuControl::instance);
}

MenuControl& MenuSceneTest::Menu() const { return *MenuControl::instance; }

engine::Camera& MenuSceneTest::MenuCamera() const {
  return *Object("MenuCamera")->GetComponent<engine::Camera>();
}

void MenuSceneTest::Tap(const std::string& path) {
  TapAt(ScreenOf(MenuCamera(), path));
  Settle();
}

}  // namespace menu_test
