#pragma once
#include <vector>

#include "platform/events/event.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

class TrackController;

// The elimination race's timer: from the start, one step after another, and at the end of each
// the worst-placed racer still in the race drops out, one second after its on-screen countdown
// reaches 0. It stops when the race is over for the player.
class EliminationControl : public engine::Behaviour {
 public:
  static void DeclareType();

  // Raised with a step's countdown length when the step starts.
  static engine::Event<int> EliminationStepStarted;

  engine::Ref<TrackController> track;
  int eliminationStep = 0;
  // The countdown of each step in seconds; an elimination race has at most one more racer.
  std::vector<int> eliminationTimers{30, 30, 30};
  int racerCount = 0;

  void OnCreate() override;
  void Start() override;
  void OnDestroy() override;

  void RaceStarted();
  void FinishEliminationStep();
  // Cancels every pending step; no step starts afterwards.
  void RaceFinished();

 private:
  void StartStep();
  bool stopped = false;
};
