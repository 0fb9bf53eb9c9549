#pragma once

// Declares the core components and their fields and callable methods to the reflection
// registry. The engine's own types (scene, physics, render, audio) must be declared first.
void RegisterCoreTypes();
