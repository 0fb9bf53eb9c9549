/*
 * Opens Ogg Vorbis bytes from memory with stb_vorbis, confined to a fixed arena. Decoding and the
 * format query both go through OggStream, so they refuse the same headers with the same messages.
 * DecodeOgg then pulls samples until the stream ends, while ReadOggFormat asks only for the
 * length. Both apply the kMaxSamples limit, counted over all channels.
 */
#include "platform/audio/ogg_decoder.h"

#include <algorithm>
#include <limits>
#include <vector>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace engine {
namespace {

// An open stream and the buffer the decoder works in: a damaged header can then neither ask
// for unbounded memory nor leak what the decoder took before it gave up.
class OggStream {
 public:
  OggStream(std::span<const uint8_t> bytes, std::string& error) {
    // The decoder takes the length as an int, so a larger size would not survive the cast below.
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
      error = "too large";
      return;
    }
    int openError = 0;
    // Tries 256 KiB, then 1 MiB, then 4 MiB. Only running out of memory earns a larger arena; any
    // other error would come back the same, so it ends the loop.
    for (const size_t size : {size_t{256} << 10, size_t{1} << 20, size_t{4} << 20}) {
      arena_.assign(size, 0);
      stb_vorbis_alloc alloc{arena_.data(), static_cast<int>(arena_.size())};
      vorbis_ = stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &openError, &alloc);
      if (vorbis_ || openError != VORBIS_outofmem) break;
    }
    if (!vorbis_) {
      error = openError == VORBIS_outofmem
                  ? std::string("the stream needs too much decoder memory")
                  : "not an Ogg Vorbis stream (decoder error " + std::to_string(openError) + ")";
      return;
    }
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis_);
    format_.channels = info.channels;
    // Capped so that a huge unsigned rate cannot turn negative in the cast; it then fails the
    // range check, and the message shows the rate as read.
    format_.frequency = static_cast<int>(std::min<unsigned>(info.sample_rate, 0x7fffffff));
    if (format_.channels != 1 && format_.channels != 2) {
      error = "unsupported channel count " + std::to_string(format_.channels);
    } else if (format_.frequency < kMinFrequency || format_.frequency > kMaxFrequency) {
      error = "unsupported sample rate " + std::to_string(info.sample_rate);
    } else {
      usable_ = true;
    }
  }
  ~OggStream() {
    // The decoder lives inside arena_, which is freed only after this body has run, so closing it
    // here is still valid.
    if (vorbis_) stb_vorbis_close(vorbis_);
  }
  OggStream(const OggStream&) = delete;
  OggStream& operator=(const OggStream&) = delete;

  bool Usable() const { return usable_; }
  const OggFormat& Format() const { return format_; }
  stb_vorbis* Vorbis() const { return vorbis_; }

 private:
  std::vector<char> arena_;
  stb_vorbis* vorbis_ = nullptr;
  OggFormat format_;
  bool usable_ = false;
};

}  // namespace

std::optional<PcmData> DecodeOgg(std::span<const uint8_t> bytes, std::string& error) {
  OggStream stream(bytes, error);
  if (!stream.Usable()) return std::nullopt;
  PcmData pcm;
  pcm.channels = stream.Format().channels;
  pcm.frequency = stream.Format().frequency;
  // Decode in pieces rather than trusting the length the stream claims.
  constexpr int kChunk = 4096;
  short chunk[kChunk];
  while (true) {
    // The size is passed in shorts but the result counts frames: a full stereo chunk is 2048
    // frames, hence the multiplication by channels below.
    const int frames = stb_vorbis_get_samples_short_interleaved(stream.Vorbis(), pcm.channels, chunk, kChunk);
    if (frames <= 0) break;
    pcm.samples.insert(pcm.samples.end(), chunk, chunk + frames * pcm.channels);
    // Checked after each piece, so the buffer passes the limit by at most one chunk before
    // decoding gives up.
    if (static_cast<int64_t>(pcm.samples.size()) > kMaxSamples) {
      error = "too long";
      return std::nullopt;
    }
  }
  if (pcm.samples.empty()) {
    error = "no samples";
    return std::nullopt;
  }
  return pcm;
}

std::optional<OggFormat> ReadOggFormat(std::span<const uint8_t> bytes, std::string& error) {
  OggStream stream(bytes, error);
  if (!stream.Usable()) return std::nullopt;
  OggFormat format = stream.Format();
  format.frames = stb_vorbis_stream_length_in_samples(stream.Vorbis());
  if (format.frames <= 0) {
    error = "the stream does not tell its length";
    return std::nullopt;
  }
  // For stereo the limit of 67108864 samples allows 33554432 frames; a stream exactly at the limit
  // still passes.
  if (format.frames * format.channels > kMaxSamples) {
    error = "too long";
    return std::nullopt;
  }
  return format;
}

}  // namespace engine
