#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/audio/pcm_data.h"

namespace engine {

// Decodes an Ogg Vorbis file, mono or stereo. On failure returns none and says why in `error`.
std::optional<PcmData> DecodeOgg(std::span<const uint8_t> bytes, std::string& error);

}  // namespace engine
