#pragma once

// Declares the cameras types of the race to the reflection registry.
void RegisterRacingCameraTypes();
