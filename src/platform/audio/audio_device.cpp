/*
 * Opens the default OpenAL output and keeps one buffer per clip. BufferFor uploads a clip on first
 * request and returns the same buffer afterwards. The table is keyed by the clip's address and
 * holds a weak pointer beside it, so it keeps no clip alive and can tell when an address has been
 * reused.
 */
#include "platform/audio/audio_device.h"

#include "platform/audio/audio_clip.h"
#include "platform/base/log.h"

namespace engine {

std::unique_ptr<AudioDevice> AudioDevice::Open() {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) {
    Log::Warning("[Audio] No sound device opened; sounds play silently");
    return nullptr;
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context || !alcMakeContextCurrent(context)) {
    Log::Warning("[Audio] The sound device gave no context; sounds play silently");
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    return nullptr;
  }
  return std::unique_ptr<AudioDevice>(new AudioDevice(device, context));
}

AudioDevice::AudioDevice(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
  const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
  alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
  Log::Info(Str("[Audio] Sound device: ", name ? name : "?"));
}

AudioDevice::~AudioDevice() {
  // Buffers go first, while the context is still current; then the context is released and
  // destroyed, and the device closes last. OpenAL refuses to delete a buffer still attached to a
  // source, so the sources must be gone by now.
  for (auto& [clip, upload] : buffers_) alDeleteBuffers(1, &upload.buffer);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

ALuint AudioDevice::BufferFor(const std::shared_ptr<AudioClip>& clip) {
  if (!clip || clip->Frames() == 0) return 0;
  auto found = buffers_.find(clip.get());
  if (found != buffers_.end()) {
    if (!found->second.clip.expired()) return found->second.buffer;
    // A new clip at the address of one that is gone.
    alDeleteBuffers(1, &found->second.buffer);
    buffers_.erase(found);
  }
  // OpenAL keeps an error until it is read. Reading it here keeps an older failure from being
  // blamed on this clip.
  alGetError();
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  // Decodes a compressed clip if this is the first read of its samples.
  const PcmData& pcm = clip->Pcm();
  alBufferData(buffer, pcm.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.samples.data(),
               static_cast<ALsizei>(pcm.samples.size() * sizeof(int16_t)), pcm.frequency);
  if (const ALenum error = alGetError(); error != AL_NO_ERROR) {
    Log::Error(Str("[Audio] The sound device refused the clip ", clip->Name(), " (error ", error, ")"));
    if (alIsBuffer(buffer)) alDeleteBuffers(1, &buffer);
    // A refusal is not stored, so the next request tries the upload again.
    return 0;
  }
  buffers_[clip.get()] = Upload{clip, buffer};
  return buffer;
}

void AudioDevice::ReleaseUnusedBuffers() {
  std::erase_if(buffers_, [](auto& entry) {
    if (!entry.second.clip.expired()) return false;
    alDeleteBuffers(1, &entry.second.buffer);
    return true;
  });
}

}  // namespace engine
