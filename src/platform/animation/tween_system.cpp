/*
 * Owns the tweens and moves them on once a frame. Start() queues a tween; Tick() passes each one
 * through Advance() and, after its last leg, Finish(), which calls the completions. Ended tweens
 * are only marked at first; Sweep() frees them when `ticking_` is back at 0, so callbacks may
 * start, cancel or clear tweens in the middle of a loop.
 */
#include "platform/animation/tween_system.h"

#include <algorithm>

#include "platform/scene/world.h"
#include "platform/time/game_time.h"

namespace engine {

TweenSystem& TweenSystem::Get() {
  static TweenSystem system;
  return system;
}

TweenState& TweenSystem::Start(GameObject* target, float duration,
                               std::function<TweenState::Apply(GameObject*)> begin) {
  const auto& systems = World::Get().Systems();
  if (std::find(systems.begin(), systems.end(), this) == systems.end()) World::Get().AddSystem(this);
  auto state = std::make_unique<TweenState>();
  state->id = nextId_++;
  state->target.Reset(target);
  // A null Ref alone would not tell a tween made without a target from one whose target is
  // destroyed.
  state->hasTarget = target != nullptr;
  state->duration = std::max(duration, 0.0f);
  state->begin = std::move(begin);
  TweenState& raw = *state;
  // The state lives on the heap, so this pointer holds when `tweens_` grows.
  byId_[raw.id] = &raw;
  tweens_.push_back(std::move(state));
  return raw;
}

TweenState* TweenSystem::Find(uint64_t id) {
  auto it = byId_.find(id);
  return it != byId_.end() && !it->second->ended ? it->second : nullptr;
}

void TweenSystem::Render() { Tick(Time::DeltaTime(), Time::UnscaledDeltaTime()); }

bool TweenSystem::Advance(TweenState& state, float frameDelta) {
  GameObject* target = state.target.Get();
  double delta = frameDelta;
  if (state.delay > 0.0) {
    state.delay -= delta;
    if (state.delay > 0.0) return false;
    // The part of the frame past the delay counts for the tween: 0.05 s left and a 0.08 s frame
    // give 0.03 s.
    delta = -state.delay;
    state.delay = 0.0;
  }
  if (!state.started) {
    state.started = true;
    state.apply = state.begin ? state.begin(target) : nullptr;
    if (!state.apply) {
      state.ended = true;
      return false;
    }
  }
  state.elapsed += delta;
  while (true) {
    const double duration = state.duration;
    const float t = duration > 0.0 ? static_cast<float>(std::min(state.elapsed / duration, 1.0)) : 1.0f;
    const float point = state.reversed ? 1.0f - t : t;
    state.apply(Evaluate(state.ease, point));
    if (t < 1.0f) return false;
    if (state.legs == 1) return true;
    if (state.legs > 1) --state.legs;
    if (state.loop == TweenLoop::PingPong) state.reversed = !state.reversed;
    // Time left over goes into the next leg. With 3 ping-pong legs of 1 s and 2.5 s elapsed, two
    // legs end in this loop and the third stands at 0.5. A duration of 0 leaves nothing over, so
    // an endless tween plays one leg a frame and the loop ends.
    state.elapsed = duration > 0.0 ? state.elapsed - duration : 0.0;
    if (state.elapsed <= 0.0) {
      state.elapsed = 0.0;
      return false;
    }
  }
}

void TweenSystem::Finish(TweenState& state) {
  state.ended = true;
  if (state.hasTarget && !state.target) return;
  // Copied, because outside a tick a callback that clears the tweens frees this state while its
  // own completion is running.
  const NamedCall named = state.namedCompletion;
  const auto callback = state.completion;
  if (named) named();
  if (callback) callback();
}

void TweenSystem::Tick(float deltaTime, float unscaledDeltaTime) {
  ++ticking_;
  // Tweens started by a completion begin with the next frame.
  const size_t count = tweens_.size();
  // By index, as a callback may append to `tweens_` and move its storage.
  for (size_t i = 0; i < count; ++i) {
    TweenState& state = *tweens_[i];
    if (state.ended) continue;
    if (state.hasTarget && !state.target) {
      state.ended = true;
      continue;
    }
    if (Advance(state, state.ignoreTimeScale ? unscaledDeltaTime : deltaTime)) Finish(state);
  }
  --ticking_;
  Sweep();
}

void TweenSystem::End(TweenState& state, bool complete) {
  if (state.ended) return;
  if (!complete) {
    state.ended = true;
  } else {
    // A tween that has not begun takes its start values now, so that it can jump to its end.
    if (!state.started && state.begin && (!state.hasTarget || state.target))
      state.apply = state.begin(state.target.Get());
    if (state.apply && (!state.hasTarget || state.target)) state.apply(state.reversed ? 0.0f : 1.0f);
    Finish(state);
  }
  Sweep();
}

void TweenSystem::CancelTarget(const GameObject& target, bool complete) {
  // Gathered first, so that tweens a completion starts on the same target are not ended too.
  std::vector<TweenState*> matching;
  for (const auto& state : tweens_) {
    if (!state->ended && state->target.Get() == &target) matching.push_back(state.get());
  }
  // Holds back the sweep inside End(), which would free states still listed in `matching`.
  ++ticking_;
  for (TweenState* state : matching) End(*state, complete);
  --ticking_;
  Sweep();
}

bool TweenSystem::HasTweens(const GameObject& target) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const auto& state) { return !state->ended && state->target.Get() == &target; });
}

void TweenSystem::Clear() {
  for (const auto& state : tweens_) state->ended = true;
  Sweep();
}

int TweenSystem::Count() const {
  return static_cast<int>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const auto& s) { return !s->ended; }));
}

void TweenSystem::Sweep() {
  if (ticking_ > 0) return;
  auto kept = std::remove_if(tweens_.begin(), tweens_.end(), [&](const auto& state) {
    if (!state->ended) return false;
    byId_.erase(state->id);
    return true;
  });
  tweens_.erase(kept, tweens_.end());
}

}  // namespace engine
