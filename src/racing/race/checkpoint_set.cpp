/*
 * Defines the static checkpoint change event and stores the timeout given to Init; Create returns
 * null for any name.
 */
#include "racing/race/checkpoint_set.h"

engine::Event<int> CheckpointSet::CheckpointsChangedEvent;

CheckpointSet* CheckpointSet::Create(const std::string&) { return nullptr; }

void CheckpointSet::Init(float value) { timeout = value; }

void CheckpointSet::RaceStarted() {}

void CheckpointSet::RaceTimedOut() {}

void CheckpointSet::CheckpointPassed(int, bool) {}
