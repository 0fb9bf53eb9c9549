// The app's services feed the debug GUI from input: finger 0 (the mouse) and typed keys.
#include <gtest/gtest.h>

#include <string>

#include "platform/app/platform_systems.h"
#include "platform/input/input_system.h"
#include "platform/render/debug_gui.h"
#include "platform/render/screen.h"
#include "support/engine_fixture.h"

namespace {

using namespace engine;

// Asks for its controls anew in each Update, as immediate-mode code does. It keeps the text
// itself: the field returns the edited string, which goes back in on the next frame.
class GuiUser : public Behaviour {
 public:
  int clicks = 0;
  std::string text;
  void Update() override {
    if (DebugGui::Button(Rect{0, 0, 100, 50}, "Go")) ++clicks;
    text = DebugGui::TextField(Rect{0, 60, 200, 30}, text);
  }
};

class DebugGuiFeedTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    StartPlatformSystems(true, false);
    user = GameObject::Create("User")->AddComponent<GuiUser>();
  }
  void TearDown() override {
    // The platform systems were started on top of the base fixture, so they stop before it is torn
    // down.
    StopPlatformSystems();
    EngineTest::TearDown();
  }
  static ScriptedInput& Script() { return InputSystem::Get().Scripted(); }
  // A point given from the top-left, as touches take it: from the bottom-left.
  static Vector2 At(float x, float y) { return Vector2(x, static_cast<float>(Screen::Height()) - y); }

  GuiUser* user = nullptr;
};

TEST_F(DebugGuiFeedTest, FingerZeroClicksOnceWhenItLiftsInside) {
  Script().TouchDown(0, At(50, 25));
  Frames(2);
  EXPECT_EQ(user->clicks, 0);
  Script().TouchUp(0);
  // Running three frames after the lift shows that one release counts once and not once per frame.
  Frames(3);
  EXPECT_EQ(user->clicks, 1);
  Script().Tap(0, At(60, 30));
  Frames(3);
  EXPECT_EQ(user->clicks, 2);
}

TEST_F(DebugGuiFeedTest, OtherFingersHoveringAndCancelledTouchesDoNotClick) {
  // A tap by finger 1 and a mouse move without a press both land on the button and must leave the
  // count at 0.
  Script().Tap(1, At(50, 25));
  Script().MouseMove(At(50, 25));
  Frames(3);
  Script().TouchDown(0, At(50, 25));
  Frames(1);
  Script().FocusLost();  // the touch is cancelled
  Frames(3);
  EXPECT_EQ(user->clicks, 0);
}

TEST_F(DebugGuiFeedTest, KeysTypeIntoTheFocusedField) {
  // The point (20, 75) is inside the field, which spans y 60..90, so the tap gives it the focus.
  Script().Tap(0, At(20, 75));
  Frames(2);
  Script().KeyDown(KeyCode::LeftShift);
  Script().KeyPress(KeyCode::H);
  Frames(1);
  Script().KeyUp(KeyCode::LeftShift);
  for (KeyCode key : {KeyCode::I, KeyCode::Space, KeyCode::Alpha2}) {
    Script().KeyPress(key);
    Frames(1);
  }
  EXPECT_EQ(user->text, "Hi 2");
  // "Hi 2" loses its 2 and then gains the 3. Typing first would give "Hi 23" and, after the
  // deletion, "Hi 2" again.
  Script().KeyPress(KeyCode::Alpha3);  // in one frame the deletion comes first
  Script().KeyPress(KeyCode::Backspace);
  Frames(2);
  EXPECT_EQ(user->text, "Hi 3");
}

}  // namespace
