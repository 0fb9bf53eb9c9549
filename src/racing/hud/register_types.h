#pragma once

// Declares the hud types of the race to the reflection registry.
void RegisterRacingHudTypes();
