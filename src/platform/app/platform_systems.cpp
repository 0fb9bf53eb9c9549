#include "platform/app/platform_systems.h"

#include <SDL.h>

#include "platform/app/app_lifecycle.h"
#include "platform/audio/audio_system.h"
#include "platform/input/input.h"
#include "platform/input/input_system.h"
#include "platform/scene/world.h"

namespace engine {
namespace {

void OnWindowEvent(const SDL_Event& event) {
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

}  // namespace

void StartPlatformSystems(bool headless) {
  InputSystem::Get().Start(headless);
  Input::SetWindowEventHandler(OnWindowEvent);
  AudioSystem::Get().Start(headless);
  World::Get().AddSystem(&InputSystem::Get());
  World::Get().AddSystem(&AudioSystem::Get());
}

void StopPlatformSystems() {
  World::Get().RemoveSystem(&AudioSystem::Get());
  World::Get().RemoveSystem(&InputSystem::Get());
  AudioSystem::Get().Shutdown();
  InputSystem::Get().Shutdown();
}

}  // namespace engine
