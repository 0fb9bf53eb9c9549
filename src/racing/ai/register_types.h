#pragma once

// Declares the computer drivers to the reflection registry.
void RegisterRacingAiTypes();
