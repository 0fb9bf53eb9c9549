/*
 * Feeds hand-made SDL events through SDL's real queue and checks what Input, DeviceInfo and the
 * window event handler make of them. The fixture opens a hidden window, connects it to the input
 * system and offers helpers that fill in and push one event each. A pushed event has no effect
 * until a frame runs and takes it from the queue. The tests cover the change from SDL's
 * coordinates to pixels counted from the bottom left, the numbering of fingers, and which events
 * go to the handler.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "input_test_fixture.h"

namespace {

using engine::Input;
using engine::TouchPhase;
using engine::Vector2;

// Events pushed into SDL's queue reach the game the way a window's would. SDL's dummy video
// driver gives a window without a display.
class SdlInput : public input_test::InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    // SDL picks its video driver while this subsystem starts, so the variable must be set before
    // this call.
    ASSERT_EQ(0, SDL_InitSubSystem(SDL_INIT_VIDEO)) << SDL_GetError();
    window_ = SDL_CreateWindow("input", 0, 0, 800, 600, SDL_WINDOW_HIDDEN);
    ASSERT_TRUE(window_) << SDL_GetError();
    engine::InputSystem::Get().Start(false);
    engine::InputSystem::Get().SetWindow(window_);
    Frames(1);  // takes whatever creating the window queued
  }
  void TearDown() override {
    // The input system lets go before the window it was given is destroyed, and video stops last.
    engine::InputSystem::Get().Shutdown();
    // GoogleTest runs TearDown even when an assertion in SetUp failed, so there may be no window
    // yet.
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    InputTest::TearDown();
  }

  // Positions are in window pixels with y counted from the top, as SDL reports them. An ordinary
  // mouse has the id 0; passing SDL_TOUCH_MOUSEID marks a click that SDL derived from a touch.
  void PushMouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = SDL_GetWindowID(window_);
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
  }
  void PushMouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = SDL_GetWindowID(window_);
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
  }
  // Here x and y are fractions of the window from 0 to 1, not pixels. The finger id is any number
  // the platform likes, so tests use large and unordered ones.
  void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = finger;
    e.tfinger.windowID = SDL_GetWindowID(window_);
    e.tfinger.x = x;
    e.tfinger.y = y;
    SDL_PushEvent(&e);
  }
  // A nonzero repeat marks the key-down events a system sends while a key stays held. No window id
  // is set.
  void PushKey(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    SDL_PushEvent(&e);
  }
  void PushWindowEvent(Uint8 which) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = which;
    e.window.windowID = SDL_GetWindowID(window_);
    SDL_PushEvent(&e);
  }

  SDL_Window* window_ = nullptr;
};

TEST_F(SdlInput, TheMouseIsFingerZeroInPixelsFromTheBottomLeft) {
  EXPECT_EQ(800, engine::DeviceInfo::ScreenWidth());
  EXPECT_EQ(600, engine::DeviceInfo::ScreenHeight());
  PushMouseButton(SDL_MOUSEBUTTONDOWN, 100, 50);
  Frames(1);
  ASSERT_EQ(1, Input::TouchCount());
  EXPECT_EQ(0, Input::GetTouch(0).fingerId);
  EXPECT_EQ(TouchPhase::Began, Input::GetTouch(0).phase);
  // The height is 600 and SDL counts from the top, so y = 50 becomes 600 - 50 = 550.
  EXPECT_EQ(Vector2(100, 550), Input::GetTouch(0).position);

  PushMouseMotion(120, 60);
  Frames(1);
  EXPECT_EQ(TouchPhase::Moved, Input::GetTouch(0).phase);
  EXPECT_EQ(Vector2(120, 540), Input::GetTouch(0).position);
  PushMouseButton(SDL_MOUSEBUTTONUP, 120, 60);
  Frames(1);
  EXPECT_EQ(TouchPhase::Ended, Input::GetTouch(0).phase);

  // Without the button the mouse only moves the pointer.
  PushMouseMotion(400, 100);
  Frames(1);
  EXPECT_EQ(0, Input::TouchCount());
  EXPECT_EQ(Vector2(400, 500), Input::PointerPosition());
}

TEST_F(SdlInput, TouchFingersGetSmallNumbersAndTheirMouseEchoesAreIgnored) {
  PushFinger(SDL_FINGERDOWN, 9001, 0.25f, 0.25f);
  // This click lies on the first finger: 0.25 * 800 = 200 and 0.25 * 600 = 150. If it counted as a
  // mouse press, there would be three touches instead of two.
  PushMouseButton(SDL_MOUSEBUTTONDOWN, 200, 150, SDL_TOUCH_MOUSEID);
  PushFinger(SDL_FINGERDOWN, 42, 0.5f, 0.5f);
  Frames(1);
  ASSERT_EQ(2, Input::TouchCount());
  EXPECT_EQ(0, Input::GetTouch(0).fingerId);
  EXPECT_EQ(Vector2(200, 450), Input::GetTouch(0).position);
  EXPECT_EQ(1, Input::GetTouch(1).fingerId);
  EXPECT_EQ(Vector2(400, 300), Input::GetTouch(1).position);

  // Lifting 9001 gives back number 0. The next finger takes that lowest free number, yet it is
  // listed after finger 1, because the list follows the order in which fingers went down.
  PushFinger(SDL_FINGERUP, 9001, 0.25f, 0.25f);
  Frames(1);
  PushFinger(SDL_FINGERDOWN, 7, 0.1f, 0.1f);
  Frames(1);
  // Finger 0 is free again.
  ASSERT_EQ(2, Input::TouchCount());
  EXPECT_EQ(1, Input::GetTouch(0).fingerId);
  EXPECT_EQ(0, Input::GetTouch(1).fingerId);
  EXPECT_EQ(TouchPhase::Began, Input::GetTouch(1).phase);
}

TEST_F(SdlInput, EscapeAndTheAndroidBackButtonAreTheBackKey) {
  // Both keys are read as Escape. Each pass ends with the release, so the second key starts from a
  // clean state.
  for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_AC_BACK}) {
    PushKey(SDL_KEYDOWN, key);
    Frames(1);
    EXPECT_TRUE(Input::BackKeyDown());
    // A repeat is not a new press: the back key stays silent while the key still reads as held.
    PushKey(SDL_KEYDOWN, key, 1);  // held down, repeating
    Frames(1);
    EXPECT_FALSE(Input::BackKeyDown());
    EXPECT_TRUE(Input::GetKey(engine::KeyCode::Escape));
    PushKey(SDL_KEYUP, key);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyUp(engine::KeyCode::Escape));
  }
  PushKey(SDL_KEYDOWN, SDLK_d);
  Frames(1);
  EXPECT_TRUE(Input::GetKeyDown(engine::KeyCode::D));
}

TEST_F(SdlInput, WindowEventsGoToTheHandlerAndInputDoesNot) {
  std::vector<std::pair<Uint32, Uint8>> seen;
  Input::SetWindowEventHandler([&](const SDL_Event& e) {
    // The window field of the event union has a meaning only for SDL_WINDOWEVENT, so other types
    // are recorded with 0.
    seen.emplace_back(e.type, e.type == SDL_WINDOWEVENT ? e.window.event : 0);
  });
  PushFinger(SDL_FINGERDOWN, 5, 0.5f, 0.5f);
  Frames(1);
  ASSERT_EQ(1, Input::TouchCount());
  EXPECT_TRUE(seen.empty());

  // Key and mouse events are mixed in on purpose. The handler must receive the others in the order
  // they were pushed, with the input left out.
  PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  PushKey(SDL_KEYDOWN, SDLK_SPACE);
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  PushMouseMotion(5, 5);
  SDL_Event background{};
  background.type = SDL_APP_WILLENTERBACKGROUND;
  SDL_PushEvent(&background);
  PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  Frames(1);

  const std::vector<std::pair<Uint32, Uint8>> expected = {
      {SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED},   {SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST},
      {SDL_APP_WILLENTERBACKGROUND, 0},               {SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED},
      {SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED}, {SDL_QUIT, 0}};
  EXPECT_EQ(expected, seen);
  // The focus loss cancelled the finger; focus came back within the same frame.
  ASSERT_EQ(1, Input::TouchCount());
  EXPECT_EQ(TouchPhase::Canceled, Input::GetTouch(0).phase);
  EXPECT_TRUE(Input::HasFocus());
}

TEST_F(SdlInput, AResizedWindowChangesTheScreen) {
  SDL_SetWindowSize(window_, 1024, 768);
  // This event leaves its size fields at zero, so the expected 1024 by 768 cannot come from it.
  PushWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
  Frames(1);
  EXPECT_EQ(1024, engine::DeviceInfo::ScreenWidth());
  EXPECT_EQ(768, engine::DeviceInfo::ScreenHeight());
  // The top left corner shows which height is used for the flip: 768 - 0 = 768, where the old
  // height would give 600.
  PushMouseButton(SDL_MOUSEBUTTONDOWN, 0, 0);
  Frames(1);
  EXPECT_EQ(Vector2(0, 768), Input::GetTouch(0).position);
}

TEST_F(SdlInput, ScriptedFocusChangesReachTheHandlerToo) {
  std::vector<Uint8> seen;
  Input::SetWindowEventHandler([&](const SDL_Event& e) { seen.push_back(e.window.event); });
  // A scripted loss of focus does not pass through SDL's queue, yet the handler receives one event
  // shaped like SDL's own.
  Script().FocusLost();
  Frames(1);
  EXPECT_EQ(std::vector<Uint8>{SDL_WINDOWEVENT_FOCUS_LOST}, seen);
  EXPECT_FALSE(Input::HasFocus());
}

}  // namespace
