#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/pcm_data.h"

namespace audio_test {

// A sine tone at `amplitude` of full scale, the same on every channel.
engine::PcmData SinePcm(float seconds, float frequency = 440.0f, int rate = 44100, int channels = 1,
                        float amplitude = 0.5f);
std::shared_ptr<engine::AudioClip> Tone(float seconds, float frequency = 440.0f, int rate = 44100,
                                        int channels = 1);

// The bytes of a WAV file. `tag` 1 is integer PCM, 3 is float; `extensible` wraps it the way
// multichannel writers do.
struct WavLayout {
  uint16_t tag = 1;
  int channels = 1;
  int rate = 44100;
  int bits = 16;
  bool extensible = false;
};
std::vector<uint8_t> WavFile(const WavLayout& layout, const std::vector<uint8_t>& sampleBytes);
std::vector<uint8_t> Wav16(const engine::PcmData& pcm);

std::vector<uint8_t> ReadBytes(const std::string& file);
std::string FixturePath(const std::string& name);

// Root mean square of one channel, in full-scale units.
double Rms(const engine::PcmData& pcm, int channel);
// Zero crossings per second of one channel, halved: the frequency of a pure tone.
double ToneFrequency(const engine::PcmData& pcm, int channel);

// The loud stretches of a recording: 10 ms blocks where some channel goes above `threshold` of
// full scale, with quiet gaps shorter than `bridge` seconds closed.
struct Segment {
  double start = 0.0;
  double end = 0.0;
  double peak[2] = {0.0, 0.0};  // per channel (the second is the first's for mono)
  double Seconds() const { return end - start; }
};
std::vector<Segment> LoudSegments(const engine::PcmData& pcm, double threshold = 0.03, double bridge = 0.03);

}  // namespace audio_test
