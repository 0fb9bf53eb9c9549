#pragma once

namespace engine {

// Declares the interface kit's components and their fields. Safe to call more than once.
void RegisterUiTypes();

}  // namespace engine
