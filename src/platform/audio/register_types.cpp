#include "platform/audio/register_types.h"

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/register_types.h"

namespace engine {

void RegisterAudioTypes() {
  RegisterSceneTypes();
  Reflect<AudioSource>("AudioSource")
      .Base<Behaviour>()
      .Field("clip", &AudioSource::clip_)
      .Field("volume", &AudioSource::volume_)
      .Field("pitch", &AudioSource::pitch_)
      .Field("loop", &AudioSource::loop_)
      .Field("playOnAwake", &AudioSource::playOnAwake_)
      .Field("spatial", &AudioSource::spatial_);
  Reflect<AudioListener>("AudioListener").Base<Behaviour>();
  RegisterAudioClipLoader();
}

}  // namespace engine
