#pragma once
#include <string>
#include <vector>

#include "platform/events/event.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

class Checkpoint;

// The checkpoint run: the gates in driving order, the score of perfect passes and the time
// limit. The run ends at the last gate or when the time runs out.
class CheckpointSet : public engine::Behaviour {
 public:
  static void DeclareType();

  static constexpr const char* directory = "TrackLayouts/Checkpoints/";
  // Raised with the new count of perfect passes after every counted pass.
  static engine::Event<int> CheckpointsChangedEvent;
  // Raised with the time limit in whole seconds when the race starts it.
  static engine::Event<int> TimeLimitStartedEvent;

  std::vector<engine::Ref<Checkpoint>> checkpoints;

  // Creates directory + templateName at the origin; null, with an error logged, when it is missing.
  static CheckpointSet* Create(const std::string& templateName);

  void OnDestroy() override;

  // Numbers the gates, lights the first two and keeps the time limit (seconds).
  void Init(float timeout);
  // Starts the time limit and the overlay's countdown of it.
  void RaceStarted();
  void RaceTimedOut();
  // Gate `number` was passed, perfectly when `success`.
  void CheckpointPassed(int number, bool success);
  int CheckpointCount() const { return static_cast<int>(checkpoints.size()); }
  int SuccessfulCheckpoints() const { return successfulCheckpoints; }
  int CurrentCheckpointIndex() const { return currentCheckpointIndex; }
  bool IsFinished() const { return finished; }
  float Timeout() const { return timeout; }

 private:
  void ToggleGate(int index, bool enable);

  int currentCheckpointIndex = 0;
  int successfulCheckpoints = 0;
  bool finished = false;
  float timeout = 0;
};
