#pragma once

// Declares the car effects and track decorations to the reflection registry.
void RegisterRacingEffectTypes();
