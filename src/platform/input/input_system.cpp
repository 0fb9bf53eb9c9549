/*
 * Runs input once a frame: SDL and then the script fill one InputFrame, InputState takes it in,
 * and the window events go to the handler last, so a handler sees the new state.
 */
#include "platform/input/input_system.h"

#include "platform/base/global_state.h"
#include "platform/base/log.h"
#include "platform/input/device_info.h"
#include "platform/input/sdl_input_source.h"
#include "platform/time/game_time.h"

namespace engine {

InputSystem& InputSystem::Get() {
  static InputSystem system;
  return system;
}

InputSystem::~InputSystem() = default;

void InputSystem::Start(bool headless) {
  if (headless || sdl_) return;
  // Started one by one, so that a failure costs one kind of input, and Shutdown quits just those
  // that started.
  for (const Uint32 subsystem : {Uint32{SDL_INIT_EVENTS}, Uint32{SDL_INIT_GAMECONTROLLER}, Uint32{SDL_INIT_SENSOR}}) {
    if (SDL_InitSubSystem(subsystem) == 0) {
      subsystems_ |= subsystem;
    } else {
      Log::Warning(Str("[Input] SDL could not start a subsystem (", SDL_GetError(), ")"));
    }
  }
  sdl_ = std::make_unique<SdlInputSource>();
  // Without an accelerometer tilt is emulated and counts as both sensors: (true, true, true). An
  // accelerometer alone gives (false, true, false).
  DeviceInfo::SetSensors(sdl_->HasGyroscope() || !sdl_->HasAccelerometer(), true, !sdl_->HasAccelerometer());
}

void InputSystem::Shutdown() {
  // Goes first: the source closes its handles only while their subsystems are still up.
  sdl_.reset();
  if (subsystems_) SDL_QuitSubSystem(subsystems_);
  subsystems_ = 0;
}

void InputSystem::SetWindow(SDL_Window* window) {
  if (sdl_) sdl_->SetWindow(window);
}

void InputSystem::BeginFrame() {
  InputFrame frame;
  if (sdl_ && SDL_WasInit(SDL_INIT_VIDEO)) sdl_->Poll(frame);
  scripted_.Poll(frame);
  state_.Step(frame, Time::UnscaledDeltaTime());
  if (handler_) {
    for (const SDL_Event& event : frame.windowEvents) handler_(event);
  }
}

void InputSystem::Reset() {
  state_.Reset();
  scripted_.Reset();
  handler_ = nullptr;
  DeviceInfo::Reset();
}

namespace {
const GlobalState::SignUp reset([] {
  InputSystem::Get().Reset();
});
}  // namespace

}  // namespace engine
