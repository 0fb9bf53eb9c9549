#pragma once

// Declares the car effects and track decorations to the reflection registry and sets the car's
// hooks for lights, paint and skid marks.
void RegisterRacingEffectTypes();
// Those hooks alone (tests clear and set them again).
