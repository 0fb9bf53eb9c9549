#pragma once

namespace engine {

// Declares the physics components and their fields to the reflection registry, and the loader
// of physics materials ("NAME.physmat.json" below the resource root).
void RegisterPhysicsTypes();

}  // namespace engine
