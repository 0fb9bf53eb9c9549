#pragma once

namespace engine {

// Every engine-layer type the app itself knows of.
void RegisterPlatformTypes();

}  // namespace engine
