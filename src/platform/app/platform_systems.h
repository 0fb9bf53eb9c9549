#pragma once

namespace engine {

// Starts the engine's services in frame order (input first, then audio) and hooks the
// window's and the system's notices to the application lifecycle.
void StartPlatformSystems(bool headless);
void StopPlatformSystems();

}  // namespace engine
