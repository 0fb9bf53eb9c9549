#pragma once

// Declares the track types of the race to the reflection registry.
void RegisterRacingTrackTypes();
