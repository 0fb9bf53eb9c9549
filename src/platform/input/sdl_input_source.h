#pragma once
#include <SDL.h>

#include <map>

#include "platform/input/input_source.h"
#include "platform/input/tilt.h"

namespace engine {

// Input from SDL's event queue: the mouse's left button as finger 0, touch fingers, keys, a game
// controller's left stick and the motion sensors. Events it does not use (quit, window,
// application and display events) go into the frame's window events.
class SdlInputSource : public InputSource {
 public:
  // Opens the controller and the motion sensors present now.
  SdlInputSource();
  ~SdlInputSource() override;
  SdlInputSource(const SdlInputSource&) = delete;
  SdlInputSource& operator=(const SdlInputSource&) = delete;

  void Poll(InputFrame& frame) override;
  // The window whose size turns positions into pixels; otherwise the first window seen.
  void SetWindow(SDL_Window* window);
  bool HasAccelerometer() const { return accelerometer_ != nullptr; }
  bool HasGyroscope() const { return gyroscope_ != nullptr && accelerometer_ != nullptr; }

 private:
  void Handle(const SDL_Event& event, InputFrame& frame);
  SDL_Window* WindowOf(Uint32 windowId);
  Vector2 MouseToPixels(Uint32 windowId, int x, int y);
  Vector2 TouchToPixels(Uint32 windowId, float x, float y);
  int FingerFor(SDL_FingerID id);
  void OpenController(int index);
  void ReadSensors(InputFrame& frame);
  Vector2 Stick() const;

  SDL_Window* window_ = nullptr;
  SDL_GameController* controller_ = nullptr;
  SDL_Sensor* accelerometer_ = nullptr;
  SDL_Sensor* gyroscope_ = nullptr;
  GravityEstimator gravity_;
  Uint64 lastSensorTicks_ = 0;
  std::map<SDL_FingerID, int> fingers_;
  bool mouseDown_ = false;
};

}  // namespace engine
