/*
 * Makes and measures the sound data of the audio tests. SinePcm and Tone produce samples in
 * memory, WavFile and Wav16 put samples into WAV bytes, and Rms, ToneFrequency and LoudSegments
 * reduce audio to a few numbers to compare. PCM samples are interleaved: channel c of frame i sits
 * at i * channels + c.
 */
#include "test_sounds.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace audio_test {
namespace {

// Writes the low byte first, as WAV files need on any machine: 0x1234 becomes 34 12. Higher bits
// are dropped.
void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xffff);
  Put16(out, v >> 16);
}
// Reads exactly four characters, so "fmt " needs its trailing space.
void PutTag(std::vector<uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

}  // namespace

engine::PcmData SinePcm(float seconds, float frequency, int rate, int channels, float amplitude) {
  engine::PcmData pcm;
  pcm.channels = channels;
  pcm.frequency = rate;
  // Rounds to the nearest frame: 0.25 s at 22050 Hz is 5512.5 and gives 5513.
  const int frames = static_cast<int>(std::lround(seconds * rate));
  for (int i = 0; i < frames; ++i) {
    const double value = amplitude * std::sin(2.0 * 3.14159265358979 * frequency * i / rate);
    // 32767 is the largest int16_t, so an amplitude of 1 still fits at the positive peak.
    for (int c = 0; c < channels; ++c) pcm.samples.push_back(static_cast<int16_t>(std::lround(value * 32767)));
  }
  return pcm;
}

std::shared_ptr<engine::AudioClip> Tone(float seconds, float frequency, int rate, int channels) {
  return std::make_shared<engine::AudioClip>(SinePcm(seconds, frequency, rate, channels), "tone");
}

std::vector<uint8_t> WavFile(const WavLayout& layout, const std::vector<uint8_t>& sampleBytes) {
  std::vector<uint8_t> fmt;
  // Bytes per frame, 4 for 16-bit stereo. The layout is not checked, so tests can build malformed
  // files: 12 bits mono gives 1 here.
  const int blockAlign = layout.channels * layout.bits / 8;
  // 0xFFFE marks an extensible header, whose real tag follows in the sub-format.
  Put16(fmt, layout.extensible ? 0xFFFE : layout.tag);
  Put16(fmt, static_cast<uint32_t>(layout.channels));
  Put32(fmt, static_cast<uint32_t>(layout.rate));
  Put32(fmt, static_cast<uint32_t>(layout.rate * blockAlign));
  Put16(fmt, static_cast<uint32_t>(blockAlign));
  Put16(fmt, static_cast<uint32_t>(layout.bits));
  if (layout.extensible) {
    // Size of the extension: 2 bytes of valid bits, 4 of speaker mask and 16 of GUID. The format
    // chunk grows from 16 to 40 bytes.
    Put16(fmt, 22);
    Put16(fmt, static_cast<uint32_t>(layout.bits));
    // Speaker mask: 3 is front left and right, 4 is front centre.
    Put32(fmt, layout.channels == 2 ? 3 : 4);
    // Sub-format GUID: the format tag, then the fixed tail.
    Put16(fmt, layout.tag);
    const uint8_t tail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00,
                              0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
    for (uint8_t b : tail) fmt.push_back(b);
  }
  std::vector<uint8_t> out;
  PutTag(out, "RIFF");
  // Leaves out the 8 bytes of the RIFF tag and this size. With a plain format chunk it is 36 plus
  // the samples, which then start at byte 44.
  Put32(out, static_cast<uint32_t>(4 + 8 + fmt.size() + 8 + sampleBytes.size()));
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, static_cast<uint32_t>(fmt.size()));
  for (uint8_t b : fmt) out.push_back(b);
  PutTag(out, "data");
  Put32(out, static_cast<uint32_t>(sampleBytes.size()));
  for (uint8_t b : sampleBytes) out.push_back(b);
  return out;
}

std::vector<uint8_t> Wav16(const engine::PcmData& pcm) {
  std::vector<uint8_t> bytes;
  for (int16_t s : pcm.samples) Put16(bytes, static_cast<uint16_t>(s));
  return WavFile({1, pcm.channels, pcm.frequency, 16, false}, bytes);
}

std::vector<uint8_t> ReadBytes(const std::string& file) {
  // A file that does not open leads to an empty result and no error, so callers that need it have
  // to check.
  std::ifstream in(file, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string FixturePath(const std::string& name) {
  return std::string(VELMO_SOURCE_DIR) + "/tests/platform/audio/data/" + name;
}

double Rms(const engine::PcmData& pcm, int channel) {
  const int64_t frames = pcm.Frames();
  if (frames == 0) return 0.0;
  double sum = 0.0;
  for (int64_t i = 0; i < frames; ++i) {
    const double v = pcm.samples[static_cast<size_t>(i * pcm.channels + channel)] / 32768.0;
    sum += v * v;
  }
  return std::sqrt(sum / static_cast<double>(frames));
}

// A sine crosses zero twice per cycle: 220 crossings in 0.25 s give 220 / 2 / 0.25 = 440 Hz. Zero
// counts as positive, so rising through an exact zero is one crossing, not two. Needs at least one
// frame, as it divides by the duration.
double ToneFrequency(const engine::PcmData& pcm, int channel) {
  const int64_t frames = pcm.Frames();
  int crossings = 0;
  for (int64_t i = 1; i < frames; ++i) {
    const int16_t a = pcm.samples[static_cast<size_t>((i - 1) * pcm.channels + channel)];
    const int16_t b = pcm.samples[static_cast<size_t>(i * pcm.channels + channel)];
    if ((a < 0) != (b < 0)) ++crossings;
  }
  return crossings / 2.0 / (static_cast<double>(frames) / pcm.frequency);
}

std::vector<Segment> LoudSegments(const engine::PcmData& pcm, double threshold, double bridge) {
  std::vector<Segment> segments;
  // 441 frames at 44100 Hz. The minimum of 1 keeps the loop below moving at rates under 100.
  const int64_t block = std::max<int64_t>(pcm.frequency / 100, 1);
  const int64_t frames = pcm.Frames();
  // Takes whole blocks only; a shorter rest at the end is not measured.
  for (int64_t start = 0; start + block <= frames; start += block) {
    double peak[2] = {0.0, 0.0};
    for (int64_t i = start; i < start + block; ++i) {
      for (int c = 0; c < 2; ++c) {
        const int channel = std::min(c, pcm.channels - 1);
        const double v = std::abs(pcm.samples[static_cast<size_t>(i * pcm.channels + channel)] / 32768.0);
        peak[c] = std::max(peak[c], v);
      }
    }
    if (std::max(peak[0], peak[1]) <= threshold) continue;
    const double at = static_cast<double>(start) / pcm.frequency;
    const double end = static_cast<double>(start + block) / pcm.frequency;
    // With the default bridge, a gap of 0.02 s extends the last segment and one of 0.05 s starts a
    // new one.
    if (segments.empty() || at - segments.back().end > bridge) segments.push_back(Segment{at, at, {0.0, 0.0}});
    Segment& last = segments.back();
    last.end = end;
    for (int c = 0; c < 2; ++c) last.peak[c] = std::max(last.peak[c], peak[c]);
  }
  return segments;
}

}  // namespace audio_test
