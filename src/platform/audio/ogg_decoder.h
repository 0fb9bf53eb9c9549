#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/audio/pcm_data.h"

namespace engine {

// What an Ogg Vorbis file's headers and last page say of it, read without decoding a sample.
struct OggFormat {
  int channels = 0;
  int frequency = 0;
  int64_t frames = 0;
};

// Decodes an Ogg Vorbis file, mono or stereo. On failure returns none and says why in `error`.
std::optional<PcmData> DecodeOgg(std::span<const uint8_t> bytes, std::string& error);

// The format and claimed length of an Ogg Vorbis file, with the same checks as decoding; none,
// with the reason in `error`, for what decoding would refuse or a length the stream does not
// tell (or tells beyond the decoders' limit).
std::optional<OggFormat> ReadOggFormat(std::span<const uint8_t> bytes, std::string& error);

}  // namespace engine
