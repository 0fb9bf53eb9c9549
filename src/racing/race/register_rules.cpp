/*
 * Binds the race-type rule components to names in the reflection registry, one block per type.
 * Each block gives the base class, the fields and the callbacks under string names next to their
 * member pointers. The strings are separate from the C++ identifiers, so renaming a member does
 * not change its registered name.
 */
#include "racing/race/register_rules.h"

#include "platform/reflect/type_registry.h"
#include "racing/race/checkpoint.h"
#include "racing/race/checkpoint_set.h"
#include "racing/race/checkpoint_trigger.h"
#include "racing/race/countdown.h"
#include "racing/race/elimination_control.h"
#include "racing/race/race_start_countdown.h"
#include "racing/track/track_controller.h"

void RegisterRacingRuleTypes() {
  using engine::Behaviour;
  using engine::Reflect;

  // The pass and lit flags are left out: they are private run-time state that starts false.
  // FadeFinished is the delayed callback that ends a gate's lighting or darkening.
  Reflect<Checkpoint>("Checkpoint")
      .Base<Behaviour>()
      .Field("ringParent", &Checkpoint::ringParent)
      .Field("rings", &Checkpoint::rings)
      .Field("num", &Checkpoint::num)
      .Field("yRotationAngle", &Checkpoint::yRotationAngle)
      .Method("FadeFinished", &Checkpoint::FadeFinished);
  Reflect<CheckpointTrigger>("CheckpointTrigger")
      .Base<Behaviour>()
      .Field("checkpoint", &CheckpointTrigger::checkpoint)
      .Field("passType", &CheckpointTrigger::passType);
  // Progress through the gates is not registered, as Init resets it for a run. RaceTimedOut is the
  // callback scheduled for the time limit.
  Reflect<CheckpointSet>("CheckpointSet")
      .Base<Behaviour>()
      .Field("checkpoints", &CheckpointSet::checkpoints)
      .Method("RaceTimedOut", &CheckpointSet::RaceTimedOut);
  // The timers and the racer count are registered as data beside the step callback.
  Reflect<EliminationControl>("EliminationControl")
      .Base<Behaviour>()
      .Field("track", &EliminationControl::track)
      .Field("eliminationStep", &EliminationControl::eliminationStep)
      .Field("eliminationTimers", &EliminationControl::eliminationTimers)
      .Field("racerCount", &EliminationControl::racerCount)
      .Method("FinishEliminationStep", &EliminationControl::FinishEliminationStep);
  Reflect<RaceStartCountdown>("RaceStartCountdown")
      .Base<Behaviour>()
      .Field("textureOffset", &RaceStartCountdown::textureOffset)
      .Field("seconds", &RaceStartCountdown::seconds)
      .Field("currentSecond", &RaceStartCountdown::currentSecond)
      .Field("lowClip", &RaceStartCountdown::lowClip)
      .Field("highClip", &RaceStartCountdown::highClip)
      .Field("times", &RaceStartCountdown::times)
      .Method("Tick", &RaceStartCountdown::Tick);
  // CountdownRoutine is bound with Routine, whereas the callbacks of the other types here use
  // Method.
  Reflect<Countdown>("Countdown")
      .Base<Behaviour>()
      .Field("display", &Countdown::display)
      .Field("seconds", &Countdown::seconds)
      .Routine("CountdownRoutine", &Countdown::CountdownRoutine);
}
