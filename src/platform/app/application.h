#pragma once
#include <functional>

#include "platform/app/command_line.h"

namespace engine {

// The main loop: sets up paths, log, seed and platform from the command line, lets the game
// start its first scene, then runs frames until quit (or --frames / --seconds are used up).
class Application {
 public:
  // `start` runs once before the first frame; returning false ends the run with exit code 1.
  static int Run(const CommandLine& line, const std::function<bool()>& start);
  // Ends the loop after the current frame.
  static void Quit();
  static const CommandLine& Options();
};

}  // namespace engine
