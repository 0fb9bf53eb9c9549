#include "platform/input/touch_tracker.h"

#include <algorithm>

namespace engine {
namespace {

using Type = InputEvent::Type;
// A focus loss queued for one finger reads as its cancellation.
constexpr Type kCancel = Type::FocusLost;

bool Ends(Type type) { return type == Type::FingerUp || type == kCancel; }

}  // namespace

void TouchTracker::Queue(const InputEvent& event) {
  switch (event.type) {
    case Type::FingerDown:
    case Type::FingerMove:
    case Type::FingerUp:
      fingers_[event.finger].queue.push_back({event.type, event.position, sequence_++});
      break;
    case Type::FocusLost: CancelAll(); break;
    default: break;
  }
}

void TouchTracker::CancelAll() {
  for (auto& [id, finger] : fingers_) {
    bool down = finger.down;
    for (const Pending& pending : finger.queue) {
      if (pending.type == Type::FingerDown) down = true;
      if (Ends(pending.type)) down = false;
    }
    if (down) finger.queue.push_back({kCancel, finger.position, sequence_++});
  }
}

Touch TouchTracker::StepLive(int id, Finger& finger) {
  const Vector2 start = finger.position;
  TouchPhase phase = TouchPhase::Stationary;
  while (!finger.queue.empty()) {
    const Pending next = finger.queue.front();
    if (next.type == Type::FingerDown) {
      // A second down without an up: the first touch ends, the new one begins next frame.
      phase = TouchPhase::Ended;
      break;
    }
    finger.queue.pop_front();
    if (next.type != kCancel) finger.position = next.position;
    if (next.type == Type::FingerUp) {
      phase = TouchPhase::Ended;
      break;
    }
    if (next.type == kCancel) {
      phase = TouchPhase::Canceled;
      break;
    }
  }
  if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) finger.down = false;
  if (phase == TouchPhase::Stationary && finger.position != start) phase = TouchPhase::Moved;
  return Touch{id, finger.position, finger.position - start, phase};
}

bool TouchTracker::StepIdle(int id, Finger& finger, bool mayBegin, Touch& touch) {
  if (finger.ignored) {
    while (!finger.queue.empty()) {
      const Type type = finger.queue.front().type;
      finger.queue.pop_front();
      if (Ends(type)) {
        finger.ignored = false;
        break;
      }
    }
    return false;
  }
  while (!finger.queue.empty() && finger.queue.front().type != Type::FingerDown) finger.queue.pop_front();
  if (finger.queue.empty() || !mayBegin) return false;
  const Pending down = finger.queue.front();
  finger.queue.pop_front();
  finger.down = true;
  finger.order = order_++;
  finger.position = down.position;
  touch = Touch{id, down.position, Vector2(0.0f), TouchPhase::Began};
  return true;
}

void TouchTracker::Step(const std::vector<InputEvent>& events, bool multiTouch) {
  for (const InputEvent& event : events) Queue(event);
  // Ignored fingers run on to their up first, so that a new down of the same finger counts.
  for (auto& [id, finger] : fingers_) {
    Touch unused;
    if (finger.ignored) StepIdle(id, finger, false, unused);
  }

  struct Reported {
    uint64_t order;
    Touch touch;
  };
  std::vector<Reported> reported;
  std::vector<std::pair<uint64_t, int>> starting;  // (sequence of the down, finger)
  // Whether a finger is down at the moment of a queued event, judged before anything is taken.
  auto downAt = [](const Finger& finger, uint64_t sequence) {
    bool down = finger.down;
    for (const Pending& pending : finger.queue) {
      if (pending.sequence >= sequence) break;
      if (pending.type == Type::FingerDown) down = true;
      if (Ends(pending.type)) down = false;
    }
    return down;
  };
  std::map<int, bool> blocked;
  for (auto& [id, finger] : fingers_) {
    if (finger.down || finger.ignored) continue;
    auto first = std::find_if(finger.queue.begin(), finger.queue.end(),
                              [](const Pending& p) { return p.type == Type::FingerDown; });
    if (first == finger.queue.end()) continue;
    starting.emplace_back(first->sequence, id);
    if (!multiTouch) {
      bool other = false;
      for (const auto& [otherId, otherFinger] : fingers_) {
        if (otherId != id && downAt(otherFinger, first->sequence)) other = true;
      }
      blocked[id] = other;
    }
  }

  for (auto& [id, finger] : fingers_) {
    if (finger.down) reported.push_back({finger.order, StepLive(id, finger)});
  }
  std::sort(starting.begin(), starting.end());
  for (const auto& [sequence, id] : starting) {
    Finger& finger = fingers_[id];
    if (!multiTouch && blocked[id]) {
      // Went down while another finger was followed: ignored until it lifts.
      while (finger.queue.front().type != Type::FingerDown) finger.queue.pop_front();
      finger.queue.pop_front();
      finger.ignored = true;
      continue;
    }
    Touch touch;
    const bool mayBegin = multiTouch || reported.empty();
    if (StepIdle(id, finger, mayBegin, touch)) reported.push_back({finger.order, touch});
  }
  // Fingers ignored in this frame run on to their up; leftovers of fingers not down are stale.
  for (auto& [id, finger] : fingers_) {
    Touch unused;
    if (!finger.down) StepIdle(id, finger, false, unused);
  }

  std::sort(reported.begin(), reported.end(),
            [](const Reported& a, const Reported& b) { return a.order < b.order; });
  touches_.clear();
  for (const Reported& r : reported) touches_.push_back(r.touch);
  std::erase_if(fingers_, [](const auto& entry) {
    const Finger& f = entry.second;
    return !f.down && !f.ignored && f.queue.empty();
  });
}

}  // namespace engine
