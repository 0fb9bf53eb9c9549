#include "core/sound/sound_volume_setting.h"

#include "platform/base/global_state.h"

EventExtensions::EventDelegate SoundVolumeSetting::ChangedEvent;
float SoundVolumeSetting::volume = 1.0f;

namespace {
const engine::GlobalState::SignUp reset([] {
  SoundVolumeSetting::Reset();
});
}  // namespace

void SoundVolumeSetting::Set(float value) {
  volume = value;
  EventExtensions::Fire(ChangedEvent);
}

void SoundVolumeSetting::Reset() {
  volume = 1.0f;
  ChangedEvent.Clear();
}
