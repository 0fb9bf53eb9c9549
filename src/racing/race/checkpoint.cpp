/*
 * Holds the one pass event that all gates share.
 */
#include "racing/race/checkpoint.h"

engine::Event<int, bool> Checkpoint::PassedEvent;

void Checkpoint::Passed(CheckpointPassType) {}

void Checkpoint::Toggle(bool) {}
