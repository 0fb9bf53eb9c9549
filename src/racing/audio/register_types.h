#pragma once

// Declares the car sounds to the reflection registry.
void RegisterRacingCarAudioTypes();
