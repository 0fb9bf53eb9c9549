#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/audio/pcm_data.h"

namespace engine {

// Reads a RIFF WAVE file: integer PCM of 8, 16, 24 or 32 bits or 32-bit float, mono or stereo,
// plain or extensible header. On failure returns none and says why in `error`.
std::optional<PcmData> DecodeWav(std::span<const uint8_t> bytes, std::string& error);

}  // namespace engine
