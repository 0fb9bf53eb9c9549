#pragma once

// Declares the car's components (vehicle model, hub, probes, wheels, nitro, driver contract) to
// the reflection registry, so that car templates can be loaded. The engine's and the core's
// types must be declared first.
void RegisterRacingVehicleTypes();
