#pragma once

namespace engine {

// Declares the animation components and their fields to the reflection registry and adds the
// loaders of animation clips, animator controllers and sprite animations (.json). Registers
// the render types too. Safe to call more than once.
void RegisterAnimationTypes();

}  // namespace engine
