#pragma once

// Declares the race loading screen to the reflection registry.
void RegisterRacingLoaderTypes();
