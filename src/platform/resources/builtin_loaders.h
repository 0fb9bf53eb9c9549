#pragma once

namespace engine {

// Text, JSON, meshes and object templates; added before the first resource loads.
void RegisterBuiltinLoaders();

}  // namespace engine
