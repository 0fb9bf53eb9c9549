#pragma once
#include <deque>
#include <map>
#include <vector>

#include "platform/input/input_frame.h"
#include "platform/input/touch.h"

namespace engine {

// Turns finger events into one touch per finger per frame.
//
// A finger changes phase at most once a frame, so that a dispatcher that looks at each frame's
// touches sees every press and every release:
// - the frame its down arrives it reports Began at the down's position; whatever follows in
//   the same frame (moves, the up) waits for the next frame, so a tap inside one frame gives
//   Began, then Ended in the next frame;
// - later frames merge all moves into one Moved (Stationary when it did not move) and report
//   Ended at the up's position in the frame the up arrives;
// - losing focus cancels every finger that is down (Canceled in the next frame it reports).
// Touches are listed in the order their fingers went down.
//
// With multi-touch off only one finger is followed: a finger that goes down while another is
// followed is ignored until it lifts.
class TouchTracker {
 public:
  void Step(const std::vector<InputEvent>& events, bool multiTouch);
  const std::vector<Touch>& Touches() const { return touches_; }

 private:
  struct Pending {
    InputEvent::Type type;
    Vector2 position;
    uint64_t sequence;
  };
  struct Finger {
    std::deque<Pending> queue;
    bool down = false;
    bool ignored = false;
    uint64_t order = 0;
    Vector2 position{0.0f};
  };

  void Queue(const InputEvent& event);
  void CancelAll();
  Touch StepLive(int id, Finger& finger);
  bool StepIdle(int id, Finger& finger, bool mayBegin, Touch& touch);

  std::map<int, Finger> fingers_;
  std::vector<Touch> touches_;
  uint64_t sequence_ = 0;
  uint64_t order_ = 0;
};

}  // namespace engine
