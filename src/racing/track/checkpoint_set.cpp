/*
 * Leads the player through a row of gates under a time limit and counts the perfect passes. Init
 * must come first: it numbers the gates, subscribes to their shared pass event, lights the first
 * two and stores the limit. RaceStarted then starts the clock. The run ends either at the last
 * gate or at the timeout, and `finished` lets only the first of these report the count to the race
 * session.
 */
#include "racing/track/checkpoint_set.h"

#include "core/extensions/creation_helper.h"
#include "core/extensions/script_extensions.h"
#include "platform/base/global_state.h"
#include "platform/base/log.h"
#include "platform/reflect/type_registry.h"
#include "racing/session/race_session.h"
#include "racing/track/checkpoint.h"

engine::Event<int> CheckpointSet::CheckpointsChangedEvent;
engine::Event<int> CheckpointSet::TimeLimitStartedEvent;

namespace {
const engine::GlobalState::SignUp reset([] {
  CheckpointSet::CheckpointsChangedEvent.Clear();
  CheckpointSet::TimeLimitStartedEvent.Clear();
});
}  // namespace

CheckpointSet* CheckpointSet::Create(const std::string& templateName) {
  return CreationHelper::Spawn<CheckpointSet>(std::string(directory) + templateName, engine::Vector3(0.0f));
}

// The event is static and outlives the set, so a subscription left behind would point at a
// destroyed object.
void CheckpointSet::OnDestroy() { Checkpoint::PassedEvent.Remove(this, &CheckpointSet::CheckpointPassed); }

void CheckpointSet::Init(float value) {
  currentCheckpointIndex = 0;
  successfulCheckpoints = 0;
  finished = false;
  // Removing first keeps a repeated Init from subscribing twice and counting each pass double.
  Checkpoint::PassedEvent.Remove(this, &CheckpointSet::CheckpointPassed);
  Checkpoint::PassedEvent.Add(this, &CheckpointSet::CheckpointPassed);
  for (int i = 0; i < CheckpointCount(); ++i) {
    if (Checkpoint* gate = checkpoints[static_cast<size_t>(i)].Get()) {
      gate->num = i;
    } else {
      engine::Log::Error(engine::Str("[Checkpoint] Gate ", i, " of ", gameObject().Name(), " is missing"));
    }
  }
  ToggleGate(0, true);
  ToggleGate(1, true);
  // Only stored here; the clock starts in RaceStarted, so time spent before the start is not
  // charged.
  timeout = value;
}

void CheckpointSet::RaceStarted() {
  ScriptExtensions::Reinvoke(this, &CheckpointSet::RaceTimedOut, timeout);
  // Listeners get whole seconds, cut off rather than rounded: 45.8 is announced as 45, while the
  // timer keeps 45.8.
  engine::Fire(TimeLimitStartedEvent, static_cast<int>(timeout));
}

void CheckpointSet::RaceTimedOut() {
  if (finished) return;
  finished = true;
  if (RaceSession* race = RaceSession::Current()) race->CheckpointRaceFinished(successfulCheckpoints);
}

void CheckpointSet::CheckpointPassed(int number, bool success) {
  engine::Log::Info(engine::Str("[Checkpoint] Passed by: ", number, " success: ", success ? "YES" : "NO"));
  if (finished) {
    engine::Log::Info("[Checkpoint] Race already finished, ignoring");
    return;
  }
  // The expected gate goes dark even when the car went through a later one: it is lost.
  ToggleGate(currentCheckpointIndex, false);
  // Progress follows the gate actually passed. If gate 1 was expected and gate 2 was passed, the
  // next expected gate is 3, and gates 3 and 4 are toggled on.
  currentCheckpointIndex = number + 1;
  if (success) successfulCheckpoints += 1;
  ToggleGate(number + 1, true);
  ToggleGate(number + 2, true);
  engine::Fire(CheckpointsChangedEvent, successfulCheckpoints);
  // Passing the last gate ends the run whether or not the pass was perfect: with 5 gates, number 4
  // makes the index 5.
  if (currentCheckpointIndex == CheckpointCount()) {
    // Set before the session is told, so a pass or timeout arriving during that call is ignored.
    finished = true;
    ScriptExtensions::CancelInvoke(this, &CheckpointSet::RaceTimedOut);
    if (RaceSession* race = RaceSession::Current()) race->CheckpointRaceFinished(successfulCheckpoints);
  }
}

void CheckpointSet::ToggleGate(int index, bool enable) {
  // Callers look up to two gates ahead without checking the end: with 5 gates, passing gate 3 asks
  // for 4 and 5, and 5 is dropped here.
  if (index < 0 || index >= CheckpointCount()) return;
  if (Checkpoint* gate = checkpoints[static_cast<size_t>(index)].Get()) gate->Toggle(enable);
}

void CheckpointSet::DeclareType() {
  engine::Reflect<CheckpointSet>("CheckpointSet")
      .Base<engine::Behaviour>()
      .Field("checkpoints", &CheckpointSet::checkpoints)
      .Method("RaceTimedOut", &CheckpointSet::RaceTimedOut);
}
