#pragma once

// Declares the race's touch-control types to the reflection registry.
void RegisterRacingControlTypes();
