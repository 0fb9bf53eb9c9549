/*
 * Registers the scene types before the audio components, then the loader for audio clips.
 */
#include "platform/audio/register_types.h"

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/register_types.h"

namespace engine {

void RegisterAudioTypes() {
  RegisterSceneTypes();
  AudioSource::DeclareType();
  AudioListener::DeclareType();
  RegisterAudioClipLoader();
}

}  // namespace engine
