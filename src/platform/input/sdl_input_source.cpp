/*
 * Translates SDL's events and device readings into an InputFrame. Poll drains the event queue
 * through Handle, which turns positions into pixels from the bottom-left corner and gives fingers
 * small numbers, then reads the stick and the sensors. Finger numbers, the mouse button and the
 * open devices are remembered between polls. The SDL subsystems must be started before
 * construction, because the constructor looks for devices at once.
 */
#include "platform/input/sdl_input_source.h"

#include <algorithm>
#include <cmath>

#include "platform/base/log.h"
#include "platform/input/device_info.h"
#include "platform/input/sdl_keys.h"

namespace engine {
namespace {

constexpr float kStickDeadZone = 0.2f;

bool IsInputEvent(Uint32 type) {
  // Keyboard, mouse, joystick, controller, touch and gesture events, and the sensors.
  return (type >= SDL_KEYDOWN && type < SDL_CLIPBOARDUPDATE) || type == SDL_SENSORUPDATE;
}

// Looks at the first display; an unknown orientation counts as portrait.
ScreenTurn CurrentTurn() {
  switch (SDL_GetDisplayOrientation(0)) {
    case SDL_ORIENTATION_LANDSCAPE: return ScreenTurn::LandscapeRightUp;
    case SDL_ORIENTATION_LANDSCAPE_FLIPPED: return ScreenTurn::LandscapeLeftUp;
    case SDL_ORIENTATION_PORTRAIT_FLIPPED: return ScreenTurn::PortraitFlipped;
    default: return ScreenTurn::Portrait;
  }
}

void UpdateScreenFacts(SDL_Window* window) {
  int width = 0;
  int height = 0;
  SDL_GetWindowSizeInPixels(window, &width, &height);
  float dpi = 0.0f;
  const int display = SDL_GetWindowDisplayIndex(window);
  // A dpi of 0 is passed on when the display or its density cannot be found.
  if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0) dpi = 0.0f;
  DeviceInfo::SetScreen(width, height, dpi);
}

}  // namespace

SdlInputSource::SdlInputSource() {
  for (int i = 0; i < SDL_NumSensors(); ++i) {
    const SDL_SensorType type = SDL_SensorGetDeviceType(i);
    // The first sensor of each kind is used, and further ones are left closed.
    if (type == SDL_SENSOR_ACCEL && !accelerometer_) accelerometer_ = SDL_SensorOpen(i);
    if (type == SDL_SENSOR_GYRO && !gyroscope_) gyroscope_ = SDL_SensorOpen(i);
  }
  // Goes on past joysticks that are not game controllers or fail to open, until one is open.
  for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i) OpenController(i);
  if (accelerometer_) {
    Log::Info(Str("[Input] Motion sensors: accelerometer", gyroscope_ ? " and gyroscope" : ""));
  }
}

SdlInputSource::~SdlInputSource() {
  // After SDL has shut down its handles are gone already.
  if (controller_ && SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_GameControllerClose(controller_);
  if (SDL_WasInit(SDL_INIT_SENSOR)) {
    if (accelerometer_) SDL_SensorClose(accelerometer_);
    if (gyroscope_) SDL_SensorClose(gyroscope_);
  }
}

void SdlInputSource::SetWindow(SDL_Window* window) {
  window_ = window;
  if (window_) UpdateScreenFacts(window_);
}

void SdlInputSource::OpenController(int index) {
  if (!SDL_IsGameController(index)) return;
  controller_ = SDL_GameControllerOpen(index);
  if (controller_) Log::Info(Str("[Input] Game controller: ", SDL_GameControllerName(controller_)));
}

// Falls back to the remembered window when the id is 0 or no longer names a window. The first
// window found is remembered, which also sets the screen facts. Can return null, so callers check.
SDL_Window* SdlInputSource::WindowOf(Uint32 windowId) {
  SDL_Window* window = windowId ? SDL_GetWindowFromID(windowId) : nullptr;
  if (!window) window = window_;
  if (window && !window_) SetWindow(window);
  return window;
}

// SDL gives the mouse in window units with y down, which differ from pixels on high-density
// screens. For a window of 800x600 units and 1600x1200 pixels, (100, 150) becomes (200, 1200 -
// 300) = (200, 900).
Vector2 SdlInputSource::MouseToPixels(Uint32 windowId, int x, int y) {
  SDL_Window* window = WindowOf(windowId);
  if (!window) return {static_cast<float>(x), static_cast<float>(DeviceInfo::ScreenHeight() - y)};
  int width = 0, height = 0, pixelWidth = 0, pixelHeight = 0;
  SDL_GetWindowSize(window, &width, &height);
  SDL_GetWindowSizeInPixels(window, &pixelWidth, &pixelHeight);
  // A window of zero size gets scale 1 instead of a division by zero.
  const float sx = width > 0 ? static_cast<float>(pixelWidth) / width : 1.0f;
  const float sy = height > 0 ? static_cast<float>(pixelHeight) / height : 1.0f;
  return {x * sx, pixelHeight - y * sy};
}

// SDL gives touches as fractions of the window with y down: in 1000x2000 pixels, (0.25, 0.1)
// becomes (250, 1800).
Vector2 SdlInputSource::TouchToPixels(Uint32 windowId, float x, float y) {
  SDL_Window* window = WindowOf(windowId);
  int width = DeviceInfo::ScreenWidth();
  int height = DeviceInfo::ScreenHeight();
  if (window) SDL_GetWindowSizeInPixels(window, &width, &height);
  return {x * width, (1.0f - y) * height};
}

// SDL's finger ids can be any large number, so they are mapped to small ones that are used again.
// With fingers 0 and 1 down, lifting 0 gives the next new finger 0.
int SdlInputSource::FingerFor(SDL_FingerID id) {
  auto found = fingers_.find(id);
  if (found != fingers_.end()) return found->second;
  // The lowest number not in use; the mouse holds 0 while its button is down.
  int number = 0;
  auto taken = [&](int n) {
    if (mouseDown_ && n == 0) return true;
    return std::any_of(fingers_.begin(), fingers_.end(), [n](const auto& f) { return f.second == n; });
  };
  while (taken(number)) ++number;
  fingers_[id] = number;
  return number;
}

void SdlInputSource::Handle(const SDL_Event& event, InputFrame& frame) {
  using Type = InputEvent::Type;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const SDL_MouseButtonEvent& b = event.button;
      // Touches also arrive as mouse events; they are taken as touches.
      if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) break;
      const Vector2 at = MouseToPixels(b.windowID, b.x, b.y);
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      // Drops an up whose down was forgotten at a focus loss, and a second down without an up.
      if (down == mouseDown_) break;
      mouseDown_ = down;
      frame.events.push_back({down ? Type::FingerDown : Type::FingerUp, 0, at, KeyCode::None});
      frame.mousePosition = at;
      break;
    }
    case SDL_MOUSEMOTION: {
      const SDL_MouseMotionEvent& m = event.motion;
      if (m.which == SDL_TOUCH_MOUSEID) break;
      const Vector2 at = MouseToPixels(m.windowID, m.x, m.y);
      frame.mousePosition = at;
      // Without the button the mouse moves the pointer but makes no touch.
      if (mouseDown_) frame.events.push_back({Type::FingerMove, 0, at, KeyCode::None});
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const SDL_TouchFingerEvent& f = event.tfinger;
      if (f.touchId == SDL_MOUSE_TOUCHID) break;
      const Vector2 at = TouchToPixels(f.windowID, f.x, f.y);
      // Moves and ups of unknown fingers, such as those cleared at a focus loss, are dropped here;
      // FingerFor would otherwise give them a new number.
      if (event.type != SDL_FINGERDOWN && !fingers_.contains(f.fingerId)) break;
      const int finger = FingerFor(f.fingerId);
      const Type type = event.type == SDL_FINGERDOWN ? Type::FingerDown
                        : event.type == SDL_FINGERUP ? Type::FingerUp
                                                     : Type::FingerMove;
      // Erased after FingerFor, so the up still carries the finger's number, which is then free
      // for the next down.
      if (type == Type::FingerUp) fingers_.erase(f.fingerId);
      frame.events.push_back({type, finger, at, KeyCode::None});
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (event.key.repeat) break;
      const KeyCode key = KeyFromSdl(event.key.keysym.sym);
      if (key == KeyCode::None) break;
      frame.events.push_back({event.type == SDL_KEYDOWN ? Type::KeyDown : Type::KeyUp, 0, Vector2(0.0f), key});
      break;
    }
    case SDL_CONTROLLERDEVICEADDED:
      // SDL also announces controllers that were present at the start, so one already open is
      // kept. Here `which` is a device index; on removal it is an instance id.
      if (!controller_) OpenController(event.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (controller_ &&
          SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller_)) == event.cdevice.which) {
        SDL_GameControllerClose(controller_);
        controller_ = nullptr;
      }
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        frame.events.push_back({Type::FocusLost, 0, Vector2(0.0f), KeyCode::None});
        // The platform will not send the ups of fingers that were down.
        fingers_.clear();
        mouseDown_ = false;
      } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        frame.events.push_back({Type::FocusGained, 0, Vector2(0.0f), KeyCode::None});
      } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        if (SDL_Window* window = WindowOf(event.window.windowID)) UpdateScreenFacts(window);
      }
      // Window events are passed on even when used above, so a focus change reaches both the
      // trackers and the handler.
      frame.windowEvents.push_back(event);
      break;
    default:
      // Input events without a case above are dropped, not passed to the window-event handler.
      if (!IsInputEvent(event.type)) frame.windowEvents.push_back(event);
      break;
  }
}

Vector2 SdlInputSource::Stick() const {
  if (!controller_) return Vector2(0.0f);
  auto axis = [&](SDL_GameControllerAxis which) {
    // The raw axis runs from -32768 to 32767, so full left or up would fall just below -1 without
    // the clamp.
    return std::clamp(SDL_GameControllerGetAxis(controller_, which) / 32767.0f, -1.0f, 1.0f);
  };
  // SDL's stick has y down; negated, up is positive.
  const Vector2 stick(axis(SDL_CONTROLLER_AXIS_LEFTX), -axis(SDL_CONTROLLER_AXIS_LEFTY));
  // Measured on the length, not per axis: (0.1, 0.1) is about 0.14 long and reads as zero, (0.15,
  // 0.15) is about 0.21 and passes unchanged.
  return glm::length(stick) < kStickDeadZone ? Vector2(0.0f) : stick;
}

void SdlInputSource::ReadSensors(InputFrame& frame) {
  // Leaving the frame's sensors empty makes InputState emulate tilt, unless the script supplies
  // readings.
  if (!accelerometer_) return;
  float data[3] = {0.0f, 0.0f, 0.0f};
  if (SDL_SensorGetData(accelerometer_, data, 3) != 0) return;
  const ScreenTurn turn = CurrentTurn();
  // The sensor reports the push that holds the device up; gravity points the other way.
  const Vector3 down = DeviceToScreen(-Vector3(data[0], data[1], data[2]) / SDL_STANDARD_GRAVITY, turn);
  SensorReadings readings;
  readings.hasAccelerometer = true;
  readings.acceleration = down;
  readings.hasGyroscope = gyroscope_ != nullptr;
  if (gyroscope_) {
    float rate[3] = {0.0f, 0.0f, 0.0f};
    SDL_SensorGetData(gyroscope_, rate, 3);
    const Uint64 now = SDL_GetTicks64();
    // The first reading has no earlier time and counts as 0 seconds. The cap of 0.1 keeps a long
    // pause from turning the estimate by one stale rate for its whole length.
    const float elapsed = lastSensorTicks_ ? std::min((now - lastSensorTicks_) / 1000.0f, 0.1f) : 0.0f;
    lastSensorTicks_ = now;
    // Both vectors are turned to the screen's frame first, since the estimator combines them.
    gravity_.Step(down, DeviceToScreen(Vector3(rate[0], rate[1], rate[2]), turn), elapsed);
    readings.gravity = gravity_.Gravity();
  }
  frame.sensors = readings;
}

void SdlInputSource::Poll(InputFrame& frame) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event, frame);
  // Read after the events, because polling them updates SDL's device state and may open or close
  // the controller.
  frame.stick = Stick();
  ReadSensors(frame);
}

}  // namespace engine
