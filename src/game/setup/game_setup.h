#pragma once

// Declares every type the game's templates and scenes name to the reflection registry.
void RegisterGameTypes();

// The game's ad policy answers the results screen and the shop for the whole run.
void InstallAdPolicies();

// What the boot scene runs, for a scene started on its own (a track, the menu): both start-up
// phases and the ads set-up with its first requests. Each part runs once per process.
void RunStartupWithoutBoot();
