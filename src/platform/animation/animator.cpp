/*
 * Plays one controller state at a time: Update advances the time, poses the tree through the clip,
 * then calls the events that were passed. Starting a state goes through Enter, which rewinds the
 * time and raises generation_. FireEvents compares that counter after each call to notice that a
 * handler has switched state.
 */
#include "platform/animation/animator.h"

#include <cmath>

#include "platform/animation/named_call.h"
#include "platform/base/log.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"
#include "platform/time/game_time.h"

namespace engine {

const AnimatorController::State* Animator::Current() const {
  return controller ? controller->Find(state_) : nullptr;
}

// The name is not checked here. An empty or unknown one makes Current() null, which leaves Update
// idle and IsFinished true.
void Animator::Enter(const std::string& state) {
  state_ = state;
  time_ = 0.0;
  entered_ = true;
  ++generation_;
}

void Animator::SetController(std::shared_ptr<AnimatorController> newController) {
  controller = std::move(newController);
  Enter(controller ? controller->entry : std::string());
}

void Animator::SetClip(std::shared_ptr<AnimationClip> clip) {
  SetController(AnimatorController::ForClip(std::move(clip)));
}

bool Animator::Play(const std::string& state) {
  if (!controller || !controller->Find(state)) {
    Log::Warning(Str("[Animator] ", gameObject().Name(), " has no state \"", state, "\""));
    return false;
  }
  Enter(state);
  return true;
}

void Animator::SetTrigger(const std::string& trigger) {
  if (controller) {
    auto it = controller->triggers.find(trigger);
    if (it != controller->triggers.end()) {
      Enter(it->second);
      return;
    }
  }
  Log::Warning(Str("[Animator] ", gameObject().Name(), " has no trigger \"", trigger, "\""));
}

bool Animator::IsFinished() const {
  const AnimatorController::State* state = Current();
  return !state || !state->clip || (!state->clip->loop && time_ >= static_cast<double>(state->clip->length));
}

void Animator::OnEnable() { Enter(controller ? controller->entry : std::string()); }

bool Animator::FireEvents(const AnimationClip& clip, double from, double to, bool includeFrom) {
  const uint64_t generation = generation_;
  for (const AnimationEvent& event : clip.events) {
    if (event.time < from || event.time > to || (event.time == from && !includeFrom)) continue;
    if (NamedCall call = NamedCall::On(gameObject(), event.function, "[Animator]")) call();
    // An event that switched the state, or destroyed or disabled this animator, ends the pass.
    if (IsDestroyed() || !IsActiveAndEnabled() || generation != generation_) return false;
  }
  return true;
}

void Animator::Update() {
  const AnimatorController::State* state = Current();
  if (!state || !state->clip) return;
  const AnimationClip& clip = *state->clip;
  const bool first = entered_;
  entered_ = false;
  const double from = time_;
  const double length = clip.length;
  // The step is held at zero or more, so a negative speed freezes playback instead of reversing
  // it.
  double to = from + std::max(static_cast<double>(Time::DeltaTime()) * speed * state->speed, 0.0);
  if (clip.loop && length > 0.0 && to > length) {
    // Past the end of a looping clip: the events up to its end, then those of the new lap.
    time_ = std::fmod(to, length);
    clip.Apply(gameObject(), static_cast<float>(time_));
    if (FireEvents(clip, from, length, first)) FireEvents(clip, 0.0, time_, true);
    return;
  }
  if (!clip.loop) to = std::min(to, length);
  time_ = to;
  clip.Apply(gameObject(), static_cast<float>(time_));
  // Once a clip that does not loop has ended, from equals to and nothing fires again. `first`
  // still lets events at time 0 through when the step is zero, as with speed 0.
  if (to > from || first) FireEvents(clip, from, to, first);
}

void Animator::DeclareType() {
  Reflect<Animator>("Animator")
      .Base<Behaviour>()
      .Field("controller", &Animator::controller)
      .Field("speed", &Animator::speed);
}

}  // namespace engine
