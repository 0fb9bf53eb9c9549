#pragma once
#include "platform/events/event.h"

// The boot loading screen as the menus see it (the loader itself lives in the start-up folder
// above them): whether it is on screen, and its two events, each raised once per launch.
struct BootScreen {
  // The loader exists and has not begun to hide.
  static bool visible;
  // The loader begins to hide.
  static engine::Event<> LoaderWillHide;
  // The loader is about to be destroyed.
  static engine::Event<> LoaderHidden;
};
