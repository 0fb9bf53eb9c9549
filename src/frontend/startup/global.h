#pragma once

// The game's two start-up phases. The boot loader runs them in its order; a scene started on
// its own (a track, the menu) has them run by whoever starts it. Each runs once per process,
// whichever scene comes first.
class Global {
 public:
  // Back key, settings, profile, data root.
  static void Init();
  // Application events, sounds, rating prompt, notifications.
  static void LateInit();

  static bool IsInitialized() { return initialized; }
  static bool IsLateInitialized() { return lateInitialized; }

 private:
  static inline bool initialized = false;
  static inline bool lateInitialized = false;
  friend struct GlobalReset;
};
