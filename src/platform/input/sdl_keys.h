#pragma once
#include <SDL_keycode.h>

#include "platform/input/key_code.h"

namespace engine {

// The game's key for an SDL key; None for keys the game has no name for. Android's back button
// is the game's Escape.
KeyCode KeyFromSdl(SDL_Keycode key);

}  // namespace engine
