#pragma once
#include <functional>

#include "core/extensions/event_extensions.h"

// The player's sound-effects volume, as the settings hold it. The settings live above the core,
// so they fill this in at start; until then the volume is 1 and nothing announces changes.
class SoundVolumeSetting {
 public:
  static void Install(std::function<float()> read, EventExtensions::EventDelegate* changedEvent);
  static void Reset();

  static float Volume();
  // Raised whenever the volume changes; none until installed.
  static EventExtensions::EventDelegate* ChangedEvent() { return changedEvent; }

 private:
  static std::function<float()> read;
  static EventExtensions::EventDelegate* changedEvent;
};
