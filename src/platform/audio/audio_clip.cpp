#include "platform/audio/audio_clip.h"

#include "platform/audio/ogg_decoder.h"
#include "platform/audio/wav_decoder.h"
#include "platform/base/log.h"

namespace engine {

AudioClip::AudioClip(PcmData pcm, std::string name) : pcm_(std::move(pcm)), name_(std::move(name)) {}

float AudioClip::Length() const {
  if (pcm_.frequency <= 0) return 0.0f;
  return static_cast<float>(static_cast<double>(Frames()) / pcm_.frequency);
}

std::shared_ptr<AudioClip> AudioClip::Decode(std::span<const uint8_t> bytes, const std::string& extension,
                                             const std::string& name) {
  std::string error;
  std::optional<PcmData> pcm;
  if (extension == ".wav") {
    pcm = DecodeWav(bytes, error);
  } else if (extension == ".ogg") {
    pcm = DecodeOgg(bytes, error);
  } else {
    error = "unknown sound format \"" + extension + "\"";
  }
  if (!pcm) {
    Log::Error(Str("[Audio] Cannot read the sound ", name, ": ", error));
    return nullptr;
  }
  return std::make_shared<AudioClip>(std::move(*pcm), name);
}

void RegisterAudioClipLoader() {
  Resources::RegisterLoader<AudioClip>(
      {".wav", ".ogg"}, [](const std::string& file, const std::string& path) -> std::shared_ptr<AudioClip> {
        auto bytes = Resources::ReadFile(file);
        if (!bytes) return nullptr;
        const std::string extension = file.substr(file.size() - 4);
        return AudioClip::Decode(
            std::span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()), extension, path);
      });
}

}  // namespace engine
