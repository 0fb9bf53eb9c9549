#pragma once
#include "core/extensions/event_extensions.h"

// The player's sound-effects volume as the core's sound players read it. The settings live
// above the core and write it here when they load and whenever the volume or the mute changes;
// until then the volume is 1.
class SoundVolumeSetting {
 public:
  // Raised by every Set.
  static EventExtensions::EventDelegate ChangedEvent;

  static float Volume() { return volume; }
  static void Set(float value);
  // The start-up value, with no listeners.
  static void Reset();

 private:
  static float volume;
};
