#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "platform/input/gyroscope.h"
#include "platform/input/key_code.h"
#include "platform/input/touch.h"

union SDL_Event;

namespace engine {

// What the player does, as of this frame (taken in before anything else runs).
//
// Touches: one per finger, in the order the fingers went down; the mouse's left button is
// finger 0. A finger changes phase at most once a frame, so a tap that starts and ends within
// one frame reads Began in that frame and Ended in the next; losing focus cancels every finger.
// With multi-touch off only the first finger down is reported until it lifts.
class Input {
 public:
  static int TouchCount();
  // An index outside 0..TouchCount()-1 logs an error and gives a cancelled touch of finger -1.
  static Touch GetTouch(int index);
  static const std::vector<Touch>& Touches();
  static bool MultiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);
  // The primary pointer in pixels from the bottom-left: the first touch, else the mouse.
  static Vector2 PointerPosition();

  // Held now / went down this frame / went up this frame. A key pressed and released inside one
  // frame reads down in that frame and up in the next.
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  // "Horizontal" or "Vertical", -1..1.
  static float GetAxis(std::string_view name);
  // The platform's back key (Android's back button, Escape on a desktop) went down this frame.
  static bool BackKeyDown();

  // Tilt: the gravity vector and the device's acceleration in the screen's frame (x right,
  // y up, z towards the player), in units of g. Without motion sensors both come from the
  // steering keys (arrows, A/D) or a controller's stick, leaning from straight down.
  static Gyroscope& Gyro();
  static Vector3 Acceleration();

  static bool HasFocus();
  // Called with every SDL event that is not input: quit, window events (focus, minimise,
  // restore, resize), the app entering or leaving the background.
  static void SetWindowEventHandler(std::function<void(const SDL_Event&)> handler);
};

}  // namespace engine
