#pragma once

// Declares the race-type rules (checkpoint run, elimination, countdowns) to the reflection registry.
void RegisterRacingRuleTypes();
