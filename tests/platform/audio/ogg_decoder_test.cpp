/*
 * Checks Ogg Vorbis decoding on tone fixtures, on the menu music and on damaged input.
 * ReadOggFormat gives a stream's format and length and DecodeOgg its samples; the two must agree,
 * because an AudioClip reports its length before it decodes. The damage tests cut or change a
 * valid fixture at fixed steps, so each run covers the same cases.
 */
#include "platform/audio/ogg_decoder.h"

#include <gtest/gtest.h>

#include "platform/audio/audio_clip.h"
#include "test_sounds.h"

namespace {

using audio_test::FixturePath;
using audio_test::ReadBytes;

struct OggFixture {
  const char* file;
  int channels;
  int rate;
  double seconds;
  std::vector<double> frequencies;  // one per channel
};

class OggFixtures : public testing::TestWithParam<OggFixture> {};

TEST_P(OggFixtures, DecodeToTheToneThatWasEncoded) {
  const OggFixture& f = GetParam();
  const auto bytes = ReadBytes(FixturePath(f.file));
  // ReadBytes gives an empty vector for a file it cannot open, so this tells a missing fixture
  // from a decoder failure.
  ASSERT_FALSE(bytes.empty()) << f.file;
  std::string error;
  auto pcm = engine::DecodeOgg(bytes, error);
  ASSERT_TRUE(pcm) << error;
  EXPECT_EQ(f.channels, pcm->channels);
  EXPECT_EQ(f.rate, pcm->frequency);
  EXPECT_NEAR(f.seconds, static_cast<double>(pcm->Frames()) / pcm->frequency, 0.01);
  for (int c = 0; c < f.channels; ++c) {
    // A half-scale sine has an RMS of 0.5 / sqrt(2); the lossy codec keeps it roughly.
    EXPECT_NEAR(0.354, audio_test::Rms(*pcm, c), 0.05) << "channel " << c;
    // The stereo fixture has 440 Hz on one channel and 880 Hz on the other, so swapped channels
    // fail. Three percent of 440 is about 13 Hz, while one miscounted crossing in 0.25 s shifts
    // the result by only 2 Hz.
    EXPECT_NEAR(f.frequencies[static_cast<size_t>(c)], audio_test::ToneFrequency(*pcm, c),
                f.frequencies[static_cast<size_t>(c)] * 0.03)
        << "channel " << c;
  }
}

// A clip is kept compressed on the length the stream claims, so the claim must be what decoding gives.
TEST_P(OggFixtures, ClaimedFormatIsWhatDecodingGives) {
  const auto bytes = ReadBytes(FixturePath(GetParam().file));
  std::string error;
  auto format = engine::ReadOggFormat(bytes, error);
  ASSERT_TRUE(format) << error;
  auto pcm = engine::DecodeOgg(bytes, error);
  ASSERT_TRUE(pcm) << error;
  EXPECT_EQ(pcm->channels, format->channels);
  EXPECT_EQ(pcm->frequency, format->frequency);
  EXPECT_EQ(pcm->Frames(), format->frames);
}

TEST(OggDecoder, TheMenuMusicClaimsTheLengthItDecodesTo) {
  for (const char* file : {"Music/MenuTheme1.ogg", "Music/MenuTheme2.ogg"}) {
    const auto bytes = ReadBytes(std::string(VELMO_ASSET_DIR) + "/" + file);
    ASSERT_FALSE(bytes.empty()) << file;
    std::string error;
    auto format = engine::ReadOggFormat(bytes, error);
    ASSERT_TRUE(format) << file << ": " << error;
    auto pcm = engine::DecodeOgg(bytes, error);
    ASSERT_TRUE(pcm) << file << ": " << error;
    EXPECT_EQ(pcm->Frames(), format->frames) << file;
  }
}

// The samples wait for their first reader; what the game reads before that is already right.
TEST(OggClip, DecodesOnFirstReadOfItsSamples) {
  const auto bytes = ReadBytes(FixturePath("tone_stereo_44100.ogg"));
  auto clip = engine::AudioClip::Decode(bytes, ".ogg", "Music/Tone");
  ASSERT_TRUE(clip);
  EXPECT_FALSE(clip->Decoded());
  std::string error;
  const auto pcm = engine::DecodeOgg(bytes, error);
  ASSERT_TRUE(pcm) << error;
  // These values are read before Pcm() is called, since that call decodes the samples. The frame
  // count must be the same afterwards.
  EXPECT_EQ(2, clip->Channels());
  EXPECT_EQ(44100, clip->Frequency());
  EXPECT_EQ(pcm->Frames(), clip->Frames());
  EXPECT_FLOAT_EQ(static_cast<float>(pcm->Frames() / 44100.0), clip->Length());
  EXPECT_EQ(pcm->samples, clip->Pcm().samples);
  EXPECT_TRUE(clip->Decoded());
  EXPECT_EQ(pcm->Frames(), clip->Frames());
}

// However the stream breaks past its headers, the clip keeps the length it loaded with.
TEST(OggClip, DamagedStreamsKeepTheirLengthWhenDecoded) {
  const auto valid = ReadBytes(FixturePath("tone_mono_22050.ogg"));
  ASSERT_FALSE(valid.empty());
  std::vector<std::vector<uint8_t>> damaged;
  // Starts with an empty stream and cuts 97 bytes later each time. The second loop changes one
  // byte per copy; XOR with a value other than zero always alters it.
  for (size_t size = 0; size < valid.size(); size += 97) damaged.emplace_back(valid.begin(), valid.begin() + static_cast<std::ptrdiff_t>(size));
  for (size_t at = 0; at < valid.size(); at += 13) {
    damaged.push_back(valid);
    damaged.back()[at] ^= 0x5A;
  }
  // Counts the clips that loaded without being decoded. Damage may also make Decode return null or
  // a clip that is already decoded, so the last check makes sure the late decoding was reached at
  // all.
  int lazy = 0;
  for (size_t i = 0; i < damaged.size(); ++i) {
    auto clip = engine::AudioClip::Decode(damaged[i], ".ogg", "Music/Damaged");
    if (!clip) continue;
    lazy += clip->Decoded() ? 0 : 1;
    // Taken before Pcm() forces the decoding. A mono clip that loaded with 11025 frames must hand
    // out 11025 samples even if its stream breaks off halfway.
    const int64_t frames = clip->Frames();
    EXPECT_GT(frames, 0) << i;
    EXPECT_EQ(static_cast<size_t>(frames * clip->Channels()), clip->Pcm().samples.size()) << i;
    EXPECT_EQ(frames, clip->Frames()) << i;
  }
  EXPECT_GT(lazy, 0);
}

INSTANTIATE_TEST_SUITE_P(Ogg, OggFixtures,
                         testing::Values(OggFixture{"tone_mono_22050.ogg", 1, 22050, 0.5, {440}},
                                         OggFixture{"tone_stereo_44100.ogg", 2, 44100, 0.25, {440, 880}}));

TEST(OggDecoder, RejectsWhatIsNotVorbis) {
  // An empty input, 100 times the letter O, and a WAV file. The second matches the first byte of
  // the "OggS" page mark and nothing after it.
  for (const auto& bytes : {std::vector<uint8_t>{}, std::vector<uint8_t>(100, 0x4F),
                            audio_test::Wav16(audio_test::SinePcm(0.01f))}) {
    std::string error;
    EXPECT_FALSE(engine::DecodeOgg(bytes, error));
    EXPECT_NE(std::string::npos, error.find("not an Ogg Vorbis stream")) << error;
  }
}

TEST(OggDecoder, SurvivesTruncationAndDamage) {
  const auto valid = ReadBytes(FixturePath("tone_mono_22050.ogg"));
  ASSERT_FALSE(valid.empty());
  for (size_t size = 0; size < valid.size(); size += 97) {
    std::vector<uint8_t> cut(valid.begin(), valid.begin() + static_cast<std::ptrdiff_t>(size));
    std::string error;
    if (auto pcm = engine::DecodeOgg(cut, error)) {
      // The whole fixture is 0.5 s at 22050 Hz, which is 11025 frames. A cut file may give fewer
      // but not more.
      EXPECT_LE(pcm->Frames(), 11025);
    } else {
      EXPECT_FALSE(error.empty());
    }
  }
  for (size_t at = 0; at < valid.size(); at += 13) {
    auto damaged = valid;
    damaged[at] ^= 0x5A;
    std::string error;
    if (auto pcm = engine::DecodeOgg(damaged, error)) {
      // Either outcome is accepted for a changed byte, but a stream that decodes must still be
      // mono and hold samples. The sound itself is not compared, as the change may alter it.
      EXPECT_EQ(1, pcm->channels);
      EXPECT_FALSE(pcm->samples.empty());
    }
  }
}

}  // namespace
