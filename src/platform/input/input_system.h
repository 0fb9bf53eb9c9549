#pragma once
#include <SDL.h>

#include <functional>
#include <memory>

#include "platform/input/input_state.h"
#include "platform/input/scripted_input.h"
#include "platform/scene/engine_system.h"

namespace engine {

class SdlInputSource;

// Gathers each frame's input before anything else runs. Headless it reads only the scripted
// source; otherwise it also pumps SDL's event queue while SDL's video (the window) is up. SDL
// events that are not input (quit, window focus, minimise and restore, resize, the app going to
// the background) go on to the window-event handler, after the frame's input is taken in.
class InputSystem : public EngineSystem {
 public:
  static InputSystem& Get();
  ~InputSystem() override;

  void Start(bool headless);
  void Shutdown();
  // The window whose size turns positions into pixels (otherwise the first window seen).
  void SetWindow(SDL_Window* window);
  void SetWindowEventHandler(std::function<void(const SDL_Event&)> handler) { handler_ = std::move(handler); }

  void BeginFrame() override;

  ScriptedInput& Scripted() { return scripted_; }
  InputState& State() { return state_; }
  // Forgets all input, scripted input, the handler and the device facts (tests).
  void Reset();

 private:
  InputSystem() = default;

  std::unique_ptr<SdlInputSource> sdl_;
  Uint32 subsystems_ = 0;
  ScriptedInput scripted_;
  InputState state_;
  std::function<void(const SDL_Event&)> handler_;
};

}  // namespace engine
