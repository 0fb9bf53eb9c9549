#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/pcm_data.h"
#include "platform/resources/resources.h"

namespace engine {

// A sound held in memory (WAV or OGG below the resource root, or made in code). An Ogg file
// whose headers tell its format and length is kept compressed and decoded the first time its
// samples are read; the loader decodes at once only when a sound device is open, so a run that
// never hears it (headless) never pays for it.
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
  int64_t Frames() const { return frames_; }
  int Channels() const { return channels_; }
  int Frequency() const { return frequency_; }
  // Always Frames() frames long.
  const PcmData& Pcm() const;
  // False while the samples of a compressed clip are still undecoded.
  bool Decoded() const { return encoded_.empty(); }

 private:
  AudioClip(std::vector<uint8_t> encoded, int channels, int frequency, int64_t frames, std::string name);
  void DecodeNow() const;

  // Decoding on first read changes no state anyone can tell apart: Frames() is fixed.
  mutable PcmData pcm_;
  mutable std::vector<uint8_t> encoded_;
  int channels_ = 0;
  int frequency_ = 0;
  int64_t frames_ = 0;
  std::string name_;
};

// Lets resource paths load as clips: "Sounds/Click" finds Sounds/Click.wav or .ogg.
void RegisterAudioClipLoader();

}  // namespace engine
