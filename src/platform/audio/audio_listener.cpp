#include "platform/audio/audio_listener.h"

#include "platform/audio/audio_system.h"

namespace engine {

void AudioListener::OnEnable() { AudioSystem::Get().AddListener(*this); }
void AudioListener::OnDisable() { AudioSystem::Get().RemoveListener(*this); }

}  // namespace engine
