#pragma once
#include <map>
#include <optional>
#include <vector>

#include "platform/input/input_source.h"

namespace engine {

// Input written by a test: everything given between two frames arrives in the next frame, in
// the order given. Focus changes also reach the window-event handler, as a window's would.
class ScriptedInput : public InputSource {
 public:
  void TouchDown(int finger, const Vector2& position);
  void TouchMove(int finger, const Vector2& position);
  // At the finger's last position unless given.
  void TouchUp(int finger, std::optional<Vector2> position = std::nullopt);
  // Down and up before the next frame.
  void Tap(int finger, const Vector2& position);
  void KeyDown(KeyCode key);
  void KeyUp(KeyCode key);
  // Down and up before the next frame.
  void KeyPress(KeyCode key);
  void FocusLost();
  void FocusGained();
  void MouseMove(const Vector2& position);
  // Stays until changed.
  void SetStick(const Vector2& stick) { stick_ = stick; }
  // Readings of real sensors; without them (the default) tilt is emulated from keys and stick.
  void SetSensors(const SensorReadings& readings) { sensors_ = readings; }
  void ClearSensors() { sensors_.reset(); }

  void Poll(InputFrame& frame) override;
  void Reset();

 private:
  void Add(InputEvent::Type type, int finger, const Vector2& position, KeyCode key = KeyCode::None);

  std::vector<InputEvent> events_;
  std::vector<SDL_Event> windowEvents_;
  std::map<int, Vector2> lastPosition_;
  std::optional<Vector2> mouse_;
  Vector2 stick_{0.0f};
  std::optional<SensorReadings> sensors_;
};

}  // namespace engine
