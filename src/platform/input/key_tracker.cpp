/*
 * Sorts events into one queue per key, then lets each key take at most one change from its queue;
 * the rest waits for later frames.
 */
#include "platform/input/key_tracker.h"

namespace engine {

void KeyTracker::Step(const std::vector<InputEvent>& events) {
  for (const InputEvent& event : events) {
    if (event.type == InputEvent::Type::KeyDown || event.type == InputEvent::Type::KeyUp) {
      if (event.key != KeyCode::None && event.key != KeyCode::Count) {
        state_[Index(event.key)].queue.push_back(event.type == InputEvent::Type::KeyDown);
      }
    } else if (event.type == InputEvent::Type::FocusLost) {
      for (Key& key : state_) {
        // Judged by where the queue ends, so a press still waiting is also released.
        const bool willBeHeld = key.queue.empty() ? key.held : key.queue.back();
        if (willBeHeld) key.queue.push_back(false);
      }
    }
  }
  for (Key& key : state_) {
    key.down = false;
    key.up = false;
    while (!key.queue.empty()) {
      const bool press = key.queue.front();
      if (press == key.held) {
        key.queue.pop_front();  // a repeat of the state it is in
        continue;
      }
      // Down, up, down in one frame reads as down, up, down over three frames.
      if (key.down || key.up) break;
      key.queue.pop_front();
      key.held = press;
      (press ? key.down : key.up) = true;
    }
  }
}

}  // namespace engine
