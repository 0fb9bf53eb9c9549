#pragma once
#include <functional>

// The game's two start-up phases (back key, settings, profile and data root; then application
// events, sounds, rating and notifications) belong to the front end, above the race scene's
// code. The game hands them down here so that a track scene also runs when it is started on
// its own. Both must be idempotent; an empty phase does nothing.
struct GlobalInit {
  static std::function<void()> init;
  static std::function<void()> lateInit;
};
