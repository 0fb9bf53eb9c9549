/*
 * Holds the storage of the shared instance reference; CountdownFrom accepts a number and does
 * nothing.
 */
#include "racing/hud/checkpoint_countdown_display.h"

engine::Ref<CheckpointCountdownDisplay> CheckpointCountdownDisplay::instance;

void CheckpointCountdownDisplay::CountdownFrom(int) {}
