#include "core/sound/sound_volume_setting.h"

std::function<float()> SoundVolumeSetting::read;
EventExtensions::EventDelegate* SoundVolumeSetting::changedEvent = nullptr;

void SoundVolumeSetting::Install(std::function<float()> readVolume,
                                 EventExtensions::EventDelegate* event) {
  read = std::move(readVolume);
  changedEvent = event;
}

void SoundVolumeSetting::Reset() { Install(nullptr, nullptr); }

float SoundVolumeSetting::Volume() { return read ? read() : 1.0f; }
