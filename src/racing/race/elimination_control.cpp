/*
 * Runs the timed knock-out of an elimination race. The race start begins step 0; each step
 * announces its countdown, schedules its own end, drops the last racer and starts the next. The
 * chain stops when one racer should be left, the timers run out or the race finishes.
 */
#include "racing/race/elimination_control.h"

#include "core/script_extensions.h"
#include "racing/race/game_controller.h"
#include "racing/track/track_controller.h"

engine::Event<int> EliminationControl::EliminationStepStarted;

void EliminationControl::OnCreate() {
  GameController::RaceStartedEvent.Add(this, &EliminationControl::RaceStarted);
  GameController::RaceFinishedEvent.Add(this, &EliminationControl::RaceFinished);
}

void EliminationControl::Start() {
  track = TrackController::instance;
  racerCount = track ? track->racerCount : 0;
}

void EliminationControl::OnDestroy() {
  GameController::RaceStartedEvent.Remove(this, &EliminationControl::RaceStarted);
  GameController::RaceFinishedEvent.Remove(this, &EliminationControl::RaceFinished);
}

void EliminationControl::RaceStarted() {
  eliminationStep = 0;
  StartStep();
}

void EliminationControl::StartStep() {
  if (stopped || eliminationStep >= static_cast<int>(eliminationTimers.size())) return;
  const int countdown = eliminationTimers[static_cast<size_t>(eliminationStep)];
  // The racer drops out one second after the on-screen countdown reaches 0.
  ScriptExtensions::Invoke(this, &EliminationControl::FinishEliminationStep, static_cast<float>(countdown) + 1.0f);
  engine::Fire(EliminationStepStarted, countdown);
}

void EliminationControl::FinishEliminationStep() {
  // With 4 racers, steps 1 and 2 still start another, but after the third removal 3 < 3 fails and
  // the chain ends.
  eliminationStep += 1;
  if (track) track->EliminateLastRacer();
  // The elimination may itself have ended the race.
  if (eliminationStep < racerCount - 1) StartStep();
}

void EliminationControl::RaceFinished() {
  // Cancelling alone is not enough: if the finish comes from inside EliminateLastRacer, the next
  // step is not scheduled yet, and only this flag stops StartStep.
  stopped = true;
  CancelInvoke();
}
