#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/animation/animator_controller.h"
#include "platform/scene/behaviour.h"

namespace engine {

// Plays a controller's clips on its object and children in game time, one state at a time,
// calling the clip's events by name on the object's components as playback passes them.
// `speed` 0 holds the pose. Enabling it starts the entry state from the beginning.
class Animator : public Behaviour {
 public:
  static void DeclareType();

  std::shared_ptr<AnimatorController> controller;
  float speed = 1.0f;

  // Swaps the controller and starts its entry state.
  void SetController(std::shared_ptr<AnimatorController> newController);
  // Plays a single clip as the only state.
  void SetClip(std::shared_ptr<AnimationClip> clip);
  // Starts a state from the beginning; false, logged, for an unknown one.
  bool Play(const std::string& state);
  // Starts the trigger's state from the beginning; an unknown trigger is logged.
  void SetTrigger(const std::string& trigger);

  const std::string& CurrentState() const { return state_; }
  // Seconds into the current state's clip.
  float StateTime() const { return static_cast<float>(time_); }
  // A clip that does not loop has reached its end.
  bool IsFinished() const;

  void OnEnable() override;
  void Update() override;

 private:
  const AnimatorController::State* Current() const;
  void Enter(const std::string& state);
  // False when an event changed the state or stopped this animator.
  bool FireEvents(const AnimationClip& clip, double from, double to, bool includeFrom);

  std::string state_;
  double time_ = 0.0;        // double, so that long clips end on the frame they should
  bool entered_ = false;     // the first update of a state also fires its events at time 0
  uint64_t generation_ = 0;  // counts state entries
};

}  // namespace engine
