#pragma once
#include <AL/al.h>
#include <AL/alc.h>

#include <memory>
#include <unordered_map>

namespace engine {

class AudioClip;

// The sound output: an OpenAL device with its context, and the buffers holding the clips'
// samples (uploaded on first use, freed once their clip is gone).
class AudioDevice {
 public:
  // The default output; none, with a logged warning, when none opens.
  static std::unique_ptr<AudioDevice> Open();
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // 0 when the clip is empty or the device refuses it.
  ALuint BufferFor(const std::shared_ptr<AudioClip>& clip);
  // Frees the buffers of clips that no longer exist (no source can still hold them).
  void ReleaseUnusedBuffers();

 private:
  AudioDevice(ALCdevice* device, ALCcontext* context);

  struct Upload {
    std::weak_ptr<const AudioClip> clip;
    ALuint buffer = 0;
  };
  ALCdevice* device_;
  ALCcontext* context_;
  std::unordered_map<const AudioClip*, Upload> buffers_;
};

}  // namespace engine
