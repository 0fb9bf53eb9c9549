#pragma once

// The menu's input gate: closed while a pane hides or shows and once a race starts. Every menu
// button and the menu's back key do nothing while it is closed.
struct MenuInputGate {
  static bool open;
};
