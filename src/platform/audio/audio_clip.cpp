/*
 * Builds clips from WAV or Ogg bytes and hands out their samples. Decode either decodes at once
 * or, for an Ogg stream that states its length, stores the compressed bytes. Pcm then decodes
 * those on the first read, and a non-empty encoded_ is the mark that this is still to be done.
 */
#include "platform/audio/audio_clip.h"

#include "platform/audio/audio_system.h"
#include "platform/audio/ogg_decoder.h"
#include "platform/audio/wav_decoder.h"
#include "platform/base/log.h"

namespace engine {

// The format is read from pcm_, not from the moved-from parameter. This works because pcm_ is
// declared first in the class and so is initialised first.
AudioClip::AudioClip(PcmData pcm, std::string name)
    : pcm_(std::move(pcm)),
      channels_(pcm_.channels),
      frequency_(pcm_.frequency),
      frames_(pcm_.Frames()),
      name_(std::move(name)) {}

AudioClip::AudioClip(std::vector<uint8_t> encoded, int channels, int frequency, int64_t frames, std::string name)
    : encoded_(std::move(encoded)), channels_(channels), frequency_(frequency), frames_(frames), name_(std::move(name)) {
  pcm_.channels = channels;
  pcm_.frequency = frequency;
}

float AudioClip::Length() const {
  if (frequency_ <= 0) return 0.0f;
  // Divided in double, because a float cannot hold each large frame count exactly: 66150 frames at
  // 44100 Hz give 1.5 seconds.
  return static_cast<float>(static_cast<double>(frames_) / frequency_);
}

const PcmData& AudioClip::Pcm() const {
  if (!encoded_.empty()) DecodeNow();
  return pcm_;
}

void AudioClip::DecodeNow() const {
  std::string error;
  auto pcm = DecodeOgg(encoded_, error);
  // Swapping with an empty vector gives the memory back, which clear would not. It happens even
  // when decoding failed, so a broken stream is tried and logged once, not at each read.
  std::vector<uint8_t>().swap(encoded_);
  // Counts samples, not frames: 1000 stereo frames are 2000 samples.
  const size_t wanted = static_cast<size_t>(frames_ * channels_);
  if (!pcm) {
    Log::Error(Str("[Audio] Cannot decode the sound ", name_, ": ", error, "; it plays as silence"));
  } else {
    pcm_.samples = std::move(pcm->samples);
    if (pcm_.samples.size() != wanted) {
      Log::Warning(Str("[Audio] The sound ", name_, " decodes to ", pcm_.samples.size() / static_cast<size_t>(channels_),
                       " frames where its stream claims ", frames_, "; cut or padded with silence to the claim"));
    }
  }
  // Whatever the stream holds, the clip keeps the length it was loaded with.
  pcm_.samples.resize(wanted, 0);
}

std::shared_ptr<AudioClip> AudioClip::Decode(std::span<const uint8_t> bytes, const std::string& extension,
                                             const std::string& name) {
  std::string error;
  std::optional<PcmData> pcm;
  if (extension == ".wav") {
    pcm = DecodeWav(bytes, error);
  } else if (extension == ".ogg") {
    std::string formatError;
    if (auto format = ReadOggFormat(bytes, formatError)) {
      // Calls new directly because this constructor is private and make_shared cannot reach it.
      // The bytes are copied, as the span belongs to the caller.
      return std::shared_ptr<AudioClip>(new AudioClip(std::vector<uint8_t>(bytes.begin(), bytes.end()),
                                                      format->channels, format->frequency, format->frames, name));
    }
    // A stream that does not tell its length is decoded now, which finds it or says what is wrong.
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
        // Both registered extensions are four characters long, so the last four are enough:
        // "Click.ogg" gives ".ogg".
        const std::string extension = file.substr(file.size() - 4);
        auto clip = AudioClip::Decode(
            std::span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()), extension, path);
        // With a device that can hear it, decode while loading rather than on a frame that plays it.
        if (clip && AudioSystem::Get().HasDevice()) clip->Pcm();
        return clip;
      });
}

}  // namespace engine
