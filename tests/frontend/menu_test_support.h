#pragma once
#include <string>

#include "platform/input/input_system.h"
#include "platform/math/vector_math.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

class MenuControl;
namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace menu_test {

// A clean engine with every game type declared, an in-memory store, a fresh profile and a
// 1280x720 screen; the scripted finger reaches the scene through the real input path.
class FrontendTest : public testing_support::EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  static engine::ScriptedInput& Script() { return engine::InputSystem::Get().Scripted(); }
  static void SetScreen(int width, int height);
  static engine::GameObject* Object(const std::string& path);
  // The screen point over the centre of the object at `path`, as `camera` sees it.
  static engine::Vector2 ScreenOf(const engine::Camera& camera, const std::string& path);
  // A finger taps that point: down, a frame, up, a frame.
  static void TapAt(const engine::Vector2& point);
  static void PressBack();

  testing_support::LogCapture log;
};

// The menu scene "Menu" loaded, with its first pane shown.
class MenuSceneTest : public FrontendTest {
 protected:
  void SetUp() override;

  MenuControl& Menu() const;
  engine::Camera& MenuCamera() const;
  // Taps the object at `path` and lets every pane transition finish.
  void Tap(const std::string& path);
  // A pane slides out and the next slides in, each for up to half a second.
  static void Settle() { Seconds(1.1f); }
  void LoadMenu();
};

}  // namespace menu_test
