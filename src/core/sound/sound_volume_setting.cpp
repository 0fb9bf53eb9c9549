#include "core/sound/sound_volume_setting.h"

#include "platform/base/global_state.h"

std::function<float()> SoundVolumeSetting::read;
EventExtensions::EventDelegate* SoundVolumeSetting::changedEvent = nullptr;

namespace {
const engine::GlobalState::SignUp reset([] {
  SoundVolumeSetting::Reset();
});
}  // namespace

void SoundVolumeSetting::Install(std::function<float()> readVolume,
                                 EventExtensions::EventDelegate* event) {
  read = std::move(readVolume);
  changedEvent = event;
}

void SoundVolumeSetting::Reset() { Install(nullptr, nullptr); }

float SoundVolumeSetting::Volume() { return read ? read() : 1.0f; }
