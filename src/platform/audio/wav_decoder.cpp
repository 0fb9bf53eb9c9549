/*
 * Turns a WAVE file in memory into interleaved 16-bit samples. DecodeWav walks the RIFF chunks,
 * has ReadFormat validate the format chunk, and converts each sample of the data chunk with
 * ToInt16. The walk ends at the data chunk, so the format must come before it. Sizes are checked
 * against the bytes present and against kMaxSamples before the output is allocated.
 */
#include "platform/audio/wav_decoder.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;

uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
// Little-endian, whatever the host's order. Each byte is widened first, because shifting a
// promoted int by 24 could reach the sign bit.
uint32_t U32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

struct Format {
  uint16_t tag = 0;
  int channels = 0;
  int frequency = 0;
  int blockAlign = 0;
  int bits = 0;
};

// Accepts only formats ToInt16 can convert. Offsets follow the WAVE layout: tag at 0, channels at
// 2, rate at 4, block size at 12 and bits at 14; the byte rate at 8 is not read.
std::optional<Format> ReadFormat(const uint8_t* data, size_t size, std::string& error) {
  if (size < 16) {
    error = "the format chunk is too short";
    return std::nullopt;
  }
  Format format;
  format.tag = U16(data);
  format.channels = U16(data + 2);
  // Capped so that the cast cannot turn negative; such a rate then fails the range check.
  format.frequency = static_cast<int>(std::min<uint32_t>(U32(data + 4), 0x7fffffff));
  format.blockAlign = U16(data + 12);
  format.bits = U16(data + 14);
  if (format.tag == kFormatExtensible) {
    // The real format is the first two bytes of the sub-format GUID.
    if (size < 40) {
      error = "the extensible format chunk is too short";
      return std::nullopt;
    }
    format.tag = U16(data + 24);
  }
  if (format.tag != kFormatPcm && format.tag != kFormatFloat) {
    error = "unsupported sample format " + std::to_string(format.tag);
    return std::nullopt;
  }
  if (format.channels != 1 && format.channels != 2) {
    error = "unsupported channel count " + std::to_string(format.channels);
    return std::nullopt;
  }
  const bool bitsOk = format.tag == kFormatFloat
                          ? format.bits == 32
                          : (format.bits == 8 || format.bits == 16 || format.bits == 24 || format.bits == 32);
  if (!bitsOk) {
    error = "unsupported sample size of " + std::to_string(format.bits) + " bits";
    return std::nullopt;
  }
  if (format.frequency < kMinFrequency || format.frequency > kMaxFrequency) {
    error = "unsupported sample rate " + std::to_string(format.frequency);
    return std::nullopt;
  }
  // DecodeWav divides by the block size and steps by the sample width, so the two must agree:
  // 24-bit stereo needs 6 bytes. This also rules out zero.
  if (format.blockAlign != format.channels * format.bits / 8) {
    error = "the block size does not match the channels and sample size";
    return std::nullopt;
  }
  return format;
}

// Reduces one sample to 16 bits. Integers wider than that keep their top two bytes, without
// rounding.
int16_t ToInt16(const uint8_t* p, const Format& format) {
  if (format.tag == kFormatFloat) {
    float value;
    // Copied because p need not be aligned for a float.
    std::memcpy(&value, p, sizeof value);
    // NaN would pass through the clamp and has no meaningful rounded value, so non-finite samples
    // become silence.
    if (!std::isfinite(value)) return 0;
    return static_cast<int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
  }
  switch (format.bits) {
    // 8-bit samples are unsigned with silence at 128: 0 becomes -32768 and 255 becomes 32512.
    case 8: return static_cast<int16_t>((p[0] - 128) * 256);
    case 16: return static_cast<int16_t>(U16(p));
    // Skips the lowest byte: 56 34 12 in hex gives 0x1234.
    case 24: return static_cast<int16_t>(U16(p + 1));
    default: return static_cast<int16_t>(U16(p + 2));
  }
}

}  // namespace

std::optional<PcmData> DecodeWav(std::span<const uint8_t> bytes, std::string& error) {
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    error = "not a RIFF WAVE file";
    return std::nullopt;
  }
  std::optional<Format> format;
  const uint8_t* samples = nullptr;
  size_t sampleBytes = 0;
  size_t at = 12;
  // Goes on only while a whole 8-byte chunk header is left, which also keeps the subtraction below
  // from wrapping.
  while (at + 8 <= bytes.size()) {
    const uint8_t* header = bytes.data() + at;
    const size_t available = bytes.size() - at - 8;
    // Writers that stream often leave the data size at its maximum: take what is there.
    const size_t size = std::min<size_t>(U32(header + 4), available);
    const uint8_t* body = header + 8;
    if (std::memcmp(header, "fmt ", 4) == 0) {
      format = ReadFormat(body, size, error);
      if (!format) return std::nullopt;
    } else if (std::memcmp(header, "data", 4) == 0) {
      samples = body;
      sampleBytes = size;
      break;
    }
    // Chunks are padded to an even size.
    at += 8 + size + (size & 1);
  }
  if (!format) {
    error = "no format chunk";
    return std::nullopt;
  }
  if (!samples) {
    error = "no data chunk";
    return std::nullopt;
  }
  // An incomplete last block is dropped: 10 bytes of 16-bit stereo give 2 frames.
  const size_t frames = sampleBytes / static_cast<size_t>(format->blockAlign);
  if (frames == 0) {
    error = "no samples";
    return std::nullopt;
  }
  const size_t count = frames * static_cast<size_t>(format->channels);
  if (count > static_cast<size_t>(kMaxSamples)) {
    error = "too long";
    return std::nullopt;
  }
  PcmData pcm;
  pcm.channels = format->channels;
  pcm.frequency = format->frequency;
  pcm.samples.resize(count);
  const size_t width = static_cast<size_t>(format->bits / 8);
  for (size_t i = 0; i < count; ++i) pcm.samples[i] = ToInt16(samples + i * width, *format);
  return pcm;
}

}  // namespace engine
