#pragma once

// Declares every type the game's templates and scenes name to the reflection registry.
void RegisterGameTypes();

// The start-up phases as far as the layers below the front end go, so that a track scene
// started on its own has its settings, profile, data root and sounds. Each runs once.
void HandDownStartupPhases();
