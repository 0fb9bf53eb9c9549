#pragma once

namespace engine {

// Declares the render components and their fields to the reflection registry, and adds the
// render resource loaders (RegisterRenderResources). Safe to call more than once.
void RegisterRenderTypes();

// Loaders of textures (.png, .jpg), materials (.json), meshes (.obj), sprites (.png or .json),
// sprite atlases (.json) and fonts (.ttf).
void RegisterRenderResources();

}  // namespace engine
