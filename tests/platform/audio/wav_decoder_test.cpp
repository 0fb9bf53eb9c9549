/*
 * Feeds the WAV decoder files built in memory: valid ones in several sample formats, unusual ones
 * it must accept, and malformed ones it must refuse with a reason. Two tables drive the
 * parameterised tests, and the plain tests cover chunk layout and damage. Byte offsets follow what
 * WavFile writes: the format chunk at 12, its fields from 20 and, for a plain header, the samples
 * from 44.
 */
#include "platform/audio/wav_decoder.h"

#include <gtest/gtest.h>

#include <cstring>

#include "test_sounds.h"

namespace {

using audio_test::WavFile;
using audio_test::WavLayout;
using engine::DecodeWav;

// DecodeWav always takes a string for its reason; this lets tests that need only the samples leave
// it out.
std::optional<engine::PcmData> Decode(const std::vector<uint8_t>& bytes, std::string* error = nullptr) {
  std::string reason;
  auto pcm = DecodeWav(bytes, reason);
  if (error) *error = reason;
  return pcm;
}

std::vector<uint8_t> FloatBytes(std::initializer_list<float> values) {
  std::vector<uint8_t> bytes;
  for (float v : values) {
    uint8_t raw[4];
    // Copies the float in the machine's own byte order, which is the order WAV needs on a
    // little-endian machine.
    std::memcpy(raw, &v, 4);
    bytes.insert(bytes.end(), raw, raw + 4);
  }
  return bytes;
}

struct SampleCase {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores and must
  // be unique in its table.
  const char* name;
  WavLayout layout;
  std::vector<uint8_t> bytes;
  std::vector<int16_t> expected;
};

class WavSampleFormats : public testing::TestWithParam<SampleCase> {};

TEST_P(WavSampleFormats, ConvertToSigned16Bit) {
  const SampleCase& c = GetParam();
  std::string error;
  auto pcm = Decode(WavFile(c.layout, c.bytes), &error);
  ASSERT_TRUE(pcm) << error;
  EXPECT_EQ(c.layout.channels, pcm->channels);
  EXPECT_EQ(c.layout.rate, pcm->frequency);
  EXPECT_EQ(c.expected, pcm->samples);
}

const float kNan = std::nanf("");

// How the expected values come about: 8-bit samples are centred on 128 and scaled by 256, so 255
// gives 127 * 256 = 32512. Of 24 and 32 bits the top 16 stay, so AA 34 12 gives 0x1234. Floats are
// scaled by 32767, so -1 gives -32767 and 0.5 gives 16383.5, rounded to 16384.
INSTANTIATE_TEST_SUITE_P(
    Wav, WavSampleFormats,
    testing::Values(
        SampleCase{"pcm16", {1, 1, 22050, 16}, {0x00, 0x00, 0xFF, 0x7F, 0x00, 0x80, 0x34, 0x12},
                   {0, 32767, -32768, 0x1234}},
        SampleCase{"pcm8_is_unsigned", {1, 1, 8000, 8}, {128, 255, 0, 129}, {0, 32512, -32768, 256}},
        SampleCase{"pcm24_keeps_the_top_bits", {1, 1, 48000, 24}, {0xAA, 0x34, 0x12, 0xFF, 0xFF, 0xFF},
                   {0x1234, -1}},
        SampleCase{"pcm32_keeps_the_top_bits", {1, 1, 48000, 32}, {0x11, 0x22, 0x34, 0x12}, {0x1234}},
        SampleCase{"float_clamps_and_silences_nan", {3, 1, 44100, 32},
                   FloatBytes({0.0f, 1.0f, -1.0f, 0.5f, 2.0f, kNan}), {0, 32767, -32767, 16384, 32767, 0}},
        SampleCase{"stereo_stays_interleaved", {1, 2, 44100, 16}, {0x01, 0x00, 0x02, 0x00, 0x03, 0x00, 0x04, 0x00},
                   {1, 2, 3, 4}},
        SampleCase{"extensible_pcm", {1, 2, 44100, 16, true}, {0x05, 0x00, 0xFB, 0xFF}, {5, -5}},
        SampleCase{"extensible_float", {3, 1, 44100, 32, true}, FloatBytes({-0.5f}), {-16384}}),
    [](const testing::TestParamInfo<SampleCase>& info) { return std::string(info.param.name); });

TEST(WavDecoder, SkipsOtherChunksIncludingOddSizedOnes) {
  auto bytes = WavFile({1, 1, 44100, 16}, {0x07, 0x00});
  // A LIST chunk of 3 bytes, padded to 4, between the header and the format chunk.
  const std::vector<uint8_t> list = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
  // Byte 12 is just behind "WAVE". The chunk's size of 3 leaves out the padding, so a reader that
  // skipped only 3 bytes would look for "fmt " one byte early. The RIFF size keeps its old value,
  // which the decoder has to put up with.
  bytes.insert(bytes.begin() + 12, list.begin(), list.end());
  auto pcm = Decode(bytes);
  ASSERT_TRUE(pcm);
  EXPECT_EQ(std::vector<int16_t>{7}, pcm->samples);
}

TEST(WavDecoder, ADataSizeBeyondTheFileTakesTheWholeFramesThatAreThere) {
  // A streaming writer that never went back to fill in the size; the last frame is cut short.
  auto bytes = WavFile({1, 2, 44100, 16}, {0x01, 0x00, 0x02, 0x00, 0x03, 0x00});
  // Steps back over the 6 sample bytes and the 4-byte size field. A stereo frame takes 4 bytes, so
  // one whole frame, 1 and 2, remains and the lone 3 is dropped.
  const size_t sizeAt = bytes.size() - 6 - 4;
  std::memset(bytes.data() + sizeAt, 0xFF, 4);
  auto pcm = Decode(bytes);
  ASSERT_TRUE(pcm);
  EXPECT_EQ((std::vector<int16_t>{1, 2}), pcm->samples);
}

struct BadCase {
  const char* name;
  std::vector<uint8_t> bytes;
  // Only a part of the expected message; the test searches for it.
  const char* reason;
};

// Overwrites one 16-bit field of a valid file, low byte first. The fields start at byte 20; offset
// 0 is the tag, 2 the channel count and 12 the block size.
std::vector<uint8_t> WithFormatField(size_t offset, uint16_t value) {
  auto bytes = WavFile({1, 1, 44100, 16}, {0, 0, 0, 0});
  bytes[20 + offset] = static_cast<uint8_t>(value);
  bytes[21 + offset] = static_cast<uint8_t>(value >> 8);
  return bytes;
}

// Takes its own copy, so kValid stays whole for the other rows.
std::vector<uint8_t> Truncated(std::vector<uint8_t> bytes, size_t size) {
  bytes.resize(size);
  return bytes;
}

class WavRejects : public testing::TestWithParam<BadCase> {};

TEST_P(WavRejects, WithAReason) {
  std::string error;
  EXPECT_FALSE(Decode(GetParam().bytes, &error));
  EXPECT_NE(std::string::npos, error.find(GetParam().reason)) << error;
}

// 48 bytes: the RIFF header ends at 12, the format chunk at 36 and the data header at 44. The
// table cuts it at 12, 30 and 36 to lose everything after the header, part of the format, or the
// data chunk.
const std::vector<uint8_t> kValid = WavFile({1, 1, 44100, 16}, {0, 0, 0, 0});

// A block size of 7 is wrong because 16-bit mono needs 2, and one byte is half of such a frame.
// The extensible file is cut at 50, after the basic fields end at 36 but before the extension ends
// at 60.
INSTANTIATE_TEST_SUITE_P(
    Wav, WavRejects,
    testing::Values(
        BadCase{"empty", {}, "not a RIFF WAVE"},
        BadCase{"not_wave", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '}, "not a RIFF WAVE"},
        BadCase{"header_only", Truncated(kValid, 12), "no format chunk"},
        BadCase{"cut_inside_the_format", Truncated(kValid, 30), "format chunk is too short"},
        BadCase{"no_data_chunk", Truncated(kValid, 36), "no data chunk"},
        BadCase{"adpcm", WithFormatField(0, 2), "unsupported sample format 2"},
        BadCase{"no_channels", WithFormatField(2, 0), "channel count 0"},
        BadCase{"six_channels", WavFile({1, 6, 44100, 16}, std::vector<uint8_t>(12)), "channel count 6"},
        BadCase{"12_bits", WavFile({1, 1, 44100, 12}, {0, 0}), "12 bits"},
        BadCase{"64_bit_float", WavFile({3, 1, 44100, 64}, std::vector<uint8_t>(8)), "64 bits"},
        BadCase{"rate_zero", WavFile({1, 1, 0, 16}, {0, 0}), "sample rate 0"},
        BadCase{"rate_absurd", WavFile({1, 1, 5000000, 16}, {0, 0}), "sample rate 5000000"},
        BadCase{"block_align_wrong", WithFormatField(12, 7), "block size"},
        BadCase{"half_a_sample", WavFile({1, 1, 44100, 16}, {0}), "no samples"},
        BadCase{"extensible_cut_short", Truncated(WavFile({1, 1, 44100, 16, true}, {0, 0}), 50),
                "extensible format chunk is too short"}),
    [](const testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

TEST(WavDecoder, SurvivesEveryTruncationAndByteFlipOfAValidFile) {
  const auto valid = audio_test::Wav16(audio_test::SinePcm(0.01f, 440.0f, 8000, 2));
  // The result is ignored, since a cut may or may not leave whole frames; decoding only has to
  // return.
  for (size_t size = 0; size < valid.size(); ++size) Decode(Truncated(valid, size));
  // The first 44 bytes are the headers, where one byte can change a tag, a size or a count. Later
  // bytes are plain samples.
  for (size_t at = 0; at < 44; ++at) {
    for (uint8_t value : {uint8_t{0x00}, uint8_t{0x7F}, uint8_t{0xFF}}) {
      auto flipped = valid;
      flipped[at] = value;
      if (auto pcm = Decode(flipped)) {
        EXPECT_TRUE(pcm->channels == 1 || pcm->channels == 2);
        // Whatever a changed header claims, the result must consist of whole frames.
        EXPECT_EQ(0u, pcm->samples.size() % static_cast<size_t>(pcm->channels));
      }
    }
  }
}

}  // namespace
