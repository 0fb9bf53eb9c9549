/*
 * Collects a test's calls until Poll hands them to a frame. Events, window events and the mouse
 * position are delivered once and then cleared, while the stick and sensor readings are delivered
 * again at each Poll. Poll adds to a frame that another source may already have filled.
 */
#include "platform/input/scripted_input.h"

namespace engine {
namespace {

SDL_Event WindowEvent(Uint8 which) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = which;
  return event;
}

}  // namespace

void ScriptedInput::Add(InputEvent::Type type, int finger, const Vector2& position, KeyCode key) {
  events_.push_back(InputEvent{type, finger, position, key});
}

void ScriptedInput::TouchDown(int finger, const Vector2& position) {
  lastPosition_[finger] = position;
  Add(InputEvent::Type::FingerDown, finger, position);
}

void ScriptedInput::TouchMove(int finger, const Vector2& position) {
  lastPosition_[finger] = position;
  Add(InputEvent::Type::FingerMove, finger, position);
}

void ScriptedInput::TouchUp(int finger, std::optional<Vector2> position) {
  // The stored position is the one from the last TouchDown or TouchMove; an up does not change it.
  const Vector2 at = position.value_or(lastPosition_[finger]);
  Add(InputEvent::Type::FingerUp, finger, at);
}

void ScriptedInput::Tap(int finger, const Vector2& position) {
  TouchDown(finger, position);
  TouchUp(finger, position);
}

void ScriptedInput::KeyDown(KeyCode key) { Add(InputEvent::Type::KeyDown, 0, Vector2(0.0f), key); }
void ScriptedInput::KeyUp(KeyCode key) { Add(InputEvent::Type::KeyUp, 0, Vector2(0.0f), key); }

void ScriptedInput::KeyPress(KeyCode key) {
  KeyDown(key);
  KeyUp(key);
}

void ScriptedInput::FocusLost() {
  // Queued twice: the input event releases keys and cancels touches, the window event reaches the
  // handler.
  Add(InputEvent::Type::FocusLost, 0, Vector2(0.0f));
  windowEvents_.push_back(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
}

void ScriptedInput::FocusGained() {
  Add(InputEvent::Type::FocusGained, 0, Vector2(0.0f));
  windowEvents_.push_back(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
}

void ScriptedInput::MouseMove(const Vector2& position) { mouse_ = position; }

void ScriptedInput::Poll(InputFrame& frame) {
  frame.events.insert(frame.events.end(), events_.begin(), events_.end());
  frame.windowEvents.insert(frame.windowEvents.end(), windowEvents_.begin(), windowEvents_.end());
  events_.clear();
  windowEvents_.clear();
  if (mouse_) frame.mousePosition = mouse_;
  mouse_.reset();
  // A stick already reported in the frame wins over the scripted one.
  if (frame.stick == Vector2(0.0f)) frame.stick = stick_;
  // Scripted readings replace those already in the frame; without them the frame's own stay.
  if (sensors_) frame.sensors = sensors_;
}

// Also drops the stick, the sensors and the remembered finger positions.
void ScriptedInput::Reset() { *this = ScriptedInput(); }

}  // namespace engine
