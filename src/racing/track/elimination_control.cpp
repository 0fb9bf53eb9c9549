/*
 * Runs the race as a chain of delayed calls: the started event begins step 0, each step books
 * FinishEliminationStep, and that call eliminates a racer and begins the next step. The chain ends
 * after racerCount - 1 steps, or earlier once RaceFinished has set stopped. Start has to copy
 * racerCount from the TrackController before the first step ends, and OnDestroy undoes the
 * subscriptions made in OnCreate.
 */
#include "racing/track/elimination_control.h"

#include "core/extensions/script_extensions.h"
#include "platform/base/global_state.h"
#include "platform/base/log.h"
#include "platform/reflect/type_registry.h"
#include "racing/session/race_session.h"
#include "racing/track/track_controller.h"

engine::Event<int> EliminationControl::EliminationStepStarted;

namespace {
// The event is static and outlives the components that listen to it, so its listeners are cleared
// through the global state instead of by an owner.
const engine::GlobalState::SignUp reset([] {
  EliminationControl::EliminationStepStarted.Clear();
});
}  // namespace

void EliminationControl::OnCreate() {
  if (RaceSession* race = RaceSession::Current()) {
    race->started.Add(this, &EliminationControl::RaceStarted);
    race->finished.Add(this, &EliminationControl::RaceFinished);
  }
}

void EliminationControl::Start() {
  track = TrackController::instance;
  racerCount = track ? track->racerCount : 0;
}

void EliminationControl::OnDestroy() {
  if (RaceSession* race = RaceSession::Current()) {
    race->started.Remove(this, &EliminationControl::RaceStarted);
    race->finished.Remove(this, &EliminationControl::RaceFinished);
  }
}

void EliminationControl::RaceStarted() {
  eliminationStep = 0;
  StartStep();
}

void EliminationControl::StartStep() {
  if (stopped) return;
  if (eliminationTimers.empty()) {
    engine::Log::Error("[Game] Elimination has no step timers; nobody drops out");
    return;
  }
  size_t index = static_cast<size_t>(eliminationStep);
  if (index >= eliminationTimers.size()) {
    // More racers than timers: the last timer serves the remaining steps, so the race still ends.
    engine::Log::Warning(engine::Str("[Game] Elimination step ", eliminationStep, " has no timer of its own (",
                                     eliminationTimers.size(), " timers for ", racerCount,
                                     " racers); it uses the last one"));
    index = eliminationTimers.size() - 1;
  }
  const int countdown = eliminationTimers[index];
  // The racer drops out one second after the on-screen countdown reaches 0.
  ScriptExtensions::Invoke(this, &EliminationControl::FinishEliminationStep, static_cast<float>(countdown) + 1.0f);
  // Listeners get the bare countdown: with 30 the display reaches 0 after 30 seconds and the racer
  // goes after 31.
  engine::Fire(EliminationStepStarted, countdown);
}

void EliminationControl::FinishEliminationStep() {
  // Counted before the comparison below: with 4 racers, steps 0, 1 and 2 run, then 3 < 3 fails and
  // one racer is left.
  eliminationStep += 1;
  if (track) track->EliminateLastRacer();
  // The elimination may itself have ended the race; then no further step starts.
  if (eliminationStep < racerCount - 1) StartStep();
}

void EliminationControl::RaceFinished() {
  // Cancelling alone is not enough: when the elimination itself ends the race,
  // FinishEliminationStep is still running and would call StartStep on its return.
  stopped = true;
  CancelInvoke();
}

void EliminationControl::DeclareType() {
  engine::Reflect<EliminationControl>("EliminationControl")
      .Base<engine::Behaviour>()
      .Field("track", &EliminationControl::track)
      .Field("eliminationStep", &EliminationControl::eliminationStep)
      .Field("eliminationTimers", &EliminationControl::eliminationTimers)
      .Field("racerCount", &EliminationControl::racerCount)
      .Method("FinishEliminationStep", &EliminationControl::FinishEliminationStep);
}
