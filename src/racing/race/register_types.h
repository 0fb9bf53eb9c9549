#pragma once

// Declares the race scene's components (race controller and race-type rules, start countdown,
// track progress and start grid, overlay, HUD and loading screen, race camera) to the
// reflection registry. The engine's, the core's and the car's types must be declared first.
void RegisterRacingRaceTypes();
