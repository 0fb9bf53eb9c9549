#include "platform/audio/ogg_decoder.h"

#include <algorithm>
#include <limits>
#include <vector>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace engine {

std::optional<PcmData> DecodeOgg(std::span<const uint8_t> bytes, std::string& error) {
  if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
    error = "too large";
    return std::nullopt;
  }
  // The decoder works inside a buffer of ours: a damaged header can then neither ask for
  // unbounded memory nor leak what the decoder took before it gave up.
  std::vector<char> arena;
  stb_vorbis* vorbis = nullptr;
  int openError = 0;
  for (const size_t size : {size_t{256} << 10, size_t{1} << 20, size_t{4} << 20}) {
    arena.assign(size, 0);
    stb_vorbis_alloc alloc{arena.data(), static_cast<int>(arena.size())};
    vorbis = stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &openError, &alloc);
    if (vorbis || openError != VORBIS_outofmem) break;
  }
  if (!vorbis) {
    error = openError == VORBIS_outofmem
                ? std::string("the stream needs too much decoder memory")
                : "not an Ogg Vorbis stream (decoder error " + std::to_string(openError) + ")";
    return std::nullopt;
  }
  const stb_vorbis_info info = stb_vorbis_get_info(vorbis);
  std::string problem;
  PcmData pcm;
  pcm.channels = info.channels;
  pcm.frequency = static_cast<int>(std::min<unsigned>(info.sample_rate, 0x7fffffff));
  if (pcm.channels != 1 && pcm.channels != 2) {
    problem = "unsupported channel count " + std::to_string(pcm.channels);
  } else if (pcm.frequency < kMinFrequency || pcm.frequency > kMaxFrequency) {
    problem = "unsupported sample rate " + std::to_string(info.sample_rate);
  } else {
    // Decode in pieces rather than trusting the length the stream claims.
    constexpr int kChunk = 4096;
    short chunk[kChunk];
    while (true) {
      const int frames = stb_vorbis_get_samples_short_interleaved(vorbis, pcm.channels, chunk, kChunk);
      if (frames <= 0) break;
      pcm.samples.insert(pcm.samples.end(), chunk, chunk + frames * pcm.channels);
      if (static_cast<int64_t>(pcm.samples.size()) > kMaxSamples) {
        problem = "too long";
        break;
      }
    }
    if (problem.empty() && pcm.samples.empty()) problem = "no samples";
  }
  stb_vorbis_close(vorbis);
  if (!problem.empty()) {
    error = problem;
    return std::nullopt;
  }
  return pcm;
}

}  // namespace engine
