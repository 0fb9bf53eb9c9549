/*
 * Adds the listener to AudioSystem when it is enabled and takes it out when it is disabled.
 */
#include "platform/audio/audio_listener.h"

#include "platform/audio/audio_system.h"
#include "platform/reflect/type_registry.h"

namespace engine {

void AudioListener::OnEnable() { AudioSystem::Get().AddListener(*this); }
void AudioListener::OnDisable() { AudioSystem::Get().RemoveListener(*this); }

void AudioListener::DeclareType() {
  Reflect<AudioListener>("AudioListener").Base<Behaviour>();
}

}  // namespace engine
