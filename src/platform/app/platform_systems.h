#pragma once
#include <string>

namespace engine {

// Starts the engine's services in frame order (input, web requests, physics, tweens, rendering,
// audio) and hooks the window's and the system's notices to the application lifecycle. A
// headless run draws nothing unless it needs pictures (a screenshot), then it draws offscreen.
void StartPlatformSystems(bool headless, bool needPictures);
// Writes the last frame to a PNG; false (logged) when nothing is drawn.
bool SaveScreenshot(const std::string& path);
void StopPlatformSystems();

}  // namespace engine
