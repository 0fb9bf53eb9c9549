#pragma once
#include <SDL_events.h>

#include <optional>
#include <vector>

#include "platform/input/key_code.h"
#include "platform/math/vector_math.h"

namespace engine {

// What happened since the last frame, in order, as an input source reports it.
struct InputEvent {
  enum class Type { FingerDown, FingerMove, FingerUp, KeyDown, KeyUp, FocusLost, FocusGained };
  Type type = Type::FocusLost;
  int finger = 0;
  Vector2 position{0.0f};  // pixels, origin bottom-left
  KeyCode key = KeyCode::None;
};

// Readings of real motion sensors, in the screen's frame (x right, y up, z out of the screen
// towards the player) and in units of standard gravity: a device lying still and face up reads
// (0, 0, -1).
struct SensorReadings {
  bool hasGyroscope = false;
  bool hasAccelerometer = false;
  Vector3 gravity{0.0f, -1.0f, 0.0f};
  Vector3 acceleration{0.0f, -1.0f, 0.0f};
};

struct InputFrame {
  std::vector<InputEvent> events;
  // The left stick of a game controller, -1..1 with up positive.
  Vector2 stick{0.0f};
  std::optional<Vector2> mousePosition;
  // None on a machine without motion sensors: tilt is then emulated.
  std::optional<SensorReadings> sensors;
  // Window and application events for whoever runs the window and the app's lifecycle.
  std::vector<SDL_Event> windowEvents;
};

}  // namespace engine
