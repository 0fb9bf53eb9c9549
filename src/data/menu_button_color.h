#pragma once

// The colours of the menus' coloured buttons; the sprite catalogue gives each its underlay.
enum class MenuButtonColor { Green = 0, Yellow = 1, Violet = 2, Blue = 3, DarkBlue = 4, Red = 5 };
