#pragma once

namespace engine {

// Declares the scene layer's base types to the reflection registry. Every library with
// components has such a function; the game and the tests call the ones they use at start.
void RegisterSceneTypes();

}  // namespace engine
