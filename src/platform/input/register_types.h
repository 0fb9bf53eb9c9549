#pragma once

namespace engine {

// The input layer's share of type registration. Input has no component types; the game calls
// this with the other layers' so that one added later needs no change there.
void RegisterInputTypes();

}  // namespace engine
