#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// Decoded sound: interleaved signed 16-bit samples, one or two channels.
struct PcmData {
  int channels = 0;
  int frequency = 0;
  std::vector<int16_t> samples;

  int64_t Frames() const { return channels > 0 ? static_cast<int64_t>(samples.size()) / channels : 0; }
};

// Limits every decoder applies, so that a forged header cannot ask for absurd memory.
inline constexpr int kMinFrequency = 1000;
inline constexpr int kMaxFrequency = 192000;
// About 12 minutes of 48 kHz stereo.
inline constexpr int64_t kMaxSamples = int64_t{1} << 26;

}  // namespace engine
