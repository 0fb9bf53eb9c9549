#pragma once

namespace engine {

// Turns the window's and the system's notices into the pause, focus and quit callbacks of every
// live behaviour. Repeated notices are dropped; losing focus always comes before pausing, and
// resuming before regaining focus.
class AppLifecycle {
 public:
  static AppLifecycle& Get();

  void FocusChanged(bool focused);
  // Minimised or sent to the background (paused), restored or brought back (not paused).
  void PauseChanged(bool paused);
  void QuitRequested();

  bool Focused() const { return focused_; }
  bool Paused() const { return paused_; }
  bool QuitPending() const { return quit_; }
  void Reset();

 private:
  bool focused_ = true;
  bool paused_ = false;
  bool quit_ = false;
};

}  // namespace engine
