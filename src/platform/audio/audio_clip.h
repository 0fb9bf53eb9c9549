#pragma once
#include <memory>
#include <span>
#include <string>

#include "platform/audio/pcm_data.h"
#include "platform/resources/resources.h"

namespace engine {

// A sound loaded whole into memory (WAV or OGG below the resource root, or made in code).
class AudioClip : public Resource {
 public:
  explicit AudioClip(PcmData pcm, std::string name = {});

  // Decodes a file's bytes by its extension (".wav" or ".ogg"); none, with a logged error
  // naming `name`, when they are not a sound this engine can play.
  static std::shared_ptr<AudioClip> Decode(std::span<const uint8_t> bytes, const std::string& extension,
                                           const std::string& name);

  const std::string& Name() const { return name_; }
  // Seconds.
  float Length() const;
  int64_t Frames() const { return pcm_.Frames(); }
  int Channels() const { return pcm_.channels; }
  int Frequency() const { return pcm_.frequency; }
  const PcmData& Pcm() const { return pcm_; }

 private:
  PcmData pcm_;
  std::string name_;
};

// Lets resource paths load as clips: "Sounds/Click" finds Sounds/Click.wav or .ogg.
void RegisterAudioClipLoader();

}  // namespace engine
