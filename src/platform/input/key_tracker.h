#pragma once
#include <array>
#include <deque>
#include <vector>

#include "platform/input/input_frame.h"
#include "platform/input/key_code.h"

namespace engine {

// Key states per frame. Like a finger, a key changes at most once a frame: a key pressed and
// released inside one frame reads as gone down (and held) in that frame and released in the
// next. Losing focus releases every held key.
class KeyTracker {
 public:
  void Step(const std::vector<InputEvent>& events);
  bool Held(KeyCode key) const { return state_[Index(key)].held; }
  bool Down(KeyCode key) const { return state_[Index(key)].down; }
  bool Up(KeyCode key) const { return state_[Index(key)].up; }

 private:
  struct Key {
    std::deque<bool> queue;  // true: down
    bool held = false;
    bool down = false;
    bool up = false;
  };
  static size_t Index(KeyCode key) { return static_cast<size_t>(key); }

  std::array<Key, static_cast<size_t>(KeyCode::Count)> state_;
};

}  // namespace engine
