#pragma once

namespace engine {

// The size in pixels of the picture the game draws: the window's drawing area (inside the bars
// when the window keeps a fixed aspect), or the configured size when nothing is shown.
class Screen {
 public:
  static int Width();
  static int Height();
  // Set by the render system and the window.
  static void SetSize(int width, int height);
};

}  // namespace engine
