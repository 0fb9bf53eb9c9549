#pragma once

// Declares the car sounds to the reflection registry and sets the car's sound hooks.
void RegisterRacingCarAudioTypes();
// The car's sound hooks alone (tests clear and set them again).
