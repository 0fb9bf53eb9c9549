/*
 * Wires the engine's services to the world and to each other. Start brings up rendering, input and
 * audio, then adds the systems to World in the order a frame needs them; Stop removes them in
 * reverse and shuts the services down. Between the two, window events reach AppLifecycle through
 * OnWindowEvent, while two small local systems poll web requests and feed input to the debug GUI.
 */
#include "platform/app/platform_systems.h"

#include <SDL.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/app/app_lifecycle.h"
#include "platform/adsdk/ad_sdk.h"
#include "platform/animation/tween_system.h"
#include "platform/audio/audio_system.h"
#include "platform/input/input.h"
#include "platform/input/input_system.h"
#include "platform/net/web_requests.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include "platform/render/debug_gui.h"
#include "platform/render/debug_overlay.h"
#include "platform/render/render_system.h"
#include "platform/render/window.h"
#include "platform/scene/world.h"

namespace engine {
namespace {

// The window sees the event first, if there is one, and the lifecycle after it. One user action
// can arrive as several events, such as a minimise that also takes the focus; AppLifecycle drops
// the repeats and keeps the order.
void OnWindowEvent(const SDL_Event& event) {
  if (Window* window = RenderSystem::Get().GetWindow()) window->HandleEvent(event);
  AppLifecycle& lifecycle = AppLifecycle::Get();
  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      lifecycle.QuitRequested();
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      lifecycle.PauseChanged(true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      lifecycle.PauseChanged(false);
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: lifecycle.FocusChanged(false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: lifecycle.FocusChanged(true); break;
        case SDL_WINDOWEVENT_MINIMIZED: lifecycle.PauseChanged(true); break;
        case SDL_WINDOWEVENT_RESTORED: lifecycle.PauseChanged(false); break;
        default: break;
      }
      break;
    default:
      break;
  }
}

// Web requests advance once a frame on the main thread, before the game looks at them.
class WebRequestPump : public EngineSystem {
 public:
  void BeginFrame() override { WebRequests::Poll(); }
};

// A function-local static is built on first use and keeps one address, so Start and Stop hand
// World the same pointer.
WebRequestPump& Pump() {
  static WebRequestPump pump;
  return pump;
}

// The debug GUI sits below input: it gets the primary pointer (finger 0, which the mouse is)
// and the typed letters, digits, spaces and backspaces from here, once input is taken in.
class DebugGuiFeed : public EngineSystem {
 public:
  void BeginFrame() override {
    const std::vector<Touch>& touches = Input::Touches();
    const auto first =
        std::find_if(touches.begin(), touches.end(), [](const Touch& t) { return t.fingerId == 0; });
    if (first == touches.end()) {
      // Without finger 0 the pointer still moves but is up, so hovering works with no button held.
      DebugGui::SetPointer(Input::PointerPosition(), false);
    } else {
      // The press is cancelled before the pointer is reported as up; the other way round, the GUI
      // would see a release while the press still stood.
      if (first->phase == TouchPhase::Canceled) DebugGui::CancelPress();
      const bool down = first->phase != TouchPhase::Ended && first->phase != TouchPhase::Canceled;
      DebugGui::SetPointer(first->position, down);
    }
    DebugGui::Type(TypedText());
  }

 private:
  static std::string TypedText() {
    const bool shift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
    // Keys of one frame come in no order: a deletion goes first, as it mostly comes alone.
    std::string typed = Input::GetKeyDown(KeyCode::Backspace) ? "\b" : "";
    for (int i = 0; i < 26; ++i) {
      // Relies on the key codes A to Z being consecutive, as the digits below rely on theirs. For
      // i = 2 the key is A + 2 and the character 'c', or 'C' with shift held.
      if (Input::GetKeyDown(static_cast<KeyCode>(static_cast<int>(KeyCode::A) + i)))
        typed += static_cast<char>((shift ? 'A' : 'a') + i);
    }
    for (int i = 0; i < 10; ++i) {
      if (Input::GetKeyDown(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + i)))
        typed += static_cast<char>('0' + i);
    }
    if (Input::GetKeyDown(KeyCode::Space)) typed += ' ';
    return typed;
  }
};

DebugGuiFeed& GuiFeed() {
  static DebugGuiFeed feed;
  return feed;
}

}  // namespace

// needPictures matters in a headless run alone, where it picks offscreen drawing over none;
// otherwise there is a window in any case.
void StartPlatformSystems(bool headless, bool needPictures) {
  Physics::LoadSettings("ProjectSettings/Physics");
  RenderConfig render;
  render.mode = !headless ? RenderMode::Window : needPictures ? RenderMode::Offscreen : RenderMode::None;
  render.window.hidden = render.mode == RenderMode::Offscreen;
  RenderSystem::Get().Start(render);
  InputSystem::Get().Start(headless);
  // Comes after the renderer has started, since the renderer owns the window. Without a window,
  // input is given no handle.
  if (Window* window = RenderSystem::Get().GetWindow()) InputSystem::Get().SetWindow(window->Handle());
  Input::SetWindowEventHandler(OnWindowEvent);
  AudioSystem::Get().Start(headless);
  World& world = World::Get();
  world.AddSystem(&InputSystem::Get());
  // Has to follow InputSystem: the feed reads the touches and keys that input took in during the
  // same frame.
  world.AddSystem(&GuiFeed());
  world.AddSystem(&Pump());
  world.AddSystem(&PhysicsWorld::Get());
  world.AddSystem(&TweenSystem::Get());
  world.AddSystem(&RenderSystem::Get());
  world.AddSystem(&DebugOverlay::Get());
  world.AddSystem(&AudioSystem::Get());
}

bool SaveScreenshot(const std::string& path) { return RenderSystem::Get().SaveScreenshot(path); }

void StopPlatformSystems() {
  // All systems leave the world before the first shutdown below, so World holds no pointer to a
  // service that has already stopped.
  World::Get().RemoveSystem(&AudioSystem::Get());
  World::Get().RemoveSystem(&DebugOverlay::Get());
  World::Get().RemoveSystem(&RenderSystem::Get());
  World::Get().RemoveSystem(&TweenSystem::Get());
  World::Get().RemoveSystem(&PhysicsWorld::Get());
  World::Get().RemoveSystem(&Pump());
  World::Get().RemoveSystem(&GuiFeed());
  World::Get().RemoveSystem(&InputSystem::Get());
  WebRequests::Shutdown();
  // Application::Run has already done this after a normal loop; when the game's start function
  // fails, this is the call that does it.
  AdSdk::ResetShared();
  RenderSystem::Get().Shutdown();
  AudioSystem::Get().Shutdown();
  InputSystem::Get().Shutdown();
}

}  // namespace engine
