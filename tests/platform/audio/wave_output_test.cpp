/*
 * Plays sources through OpenAL's wave writer and judges the mix by the WAV file it leaves. A test
 * drives its sources while the device mixes in real time, then calls Recording, which closes the
 * device and decodes the file, and compares the loud segments with the expected lengths, gaps and
 * levels. Recording therefore comes after everything that should be heard. Two tests do not read
 * the file and check clip or source state instead.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "audio_test_fixture.h"
#include "openal_config.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/wav_decoder.h"
#include "test_sounds.h"

namespace {

using audio_test::Segment;
using audio_test::Tone;
using engine::AudioSource;
using engine::AudioSystem;

// OpenAL's wave writer mixes in real time into a WAV file, which these tests read back once the
// device is closed.
class WaveOutput : public audio_test::AudioTest {
 protected:
  void SetUp() override {
    folder_ = audio_test::UseOpenAlConfig("drivers=wave\n[wave]\nfile=@DIR@/mix.wav\n");
    AudioTest::SetUp();
    AudioSystem::Get().Start(false);
    // A fatal failure in SetUp keeps the test body from running without a device.
    ASSERT_TRUE(AudioSystem::Get().HasDevice());
  }

  // Runs frames at about wall-clock pace until `done`, for at most `limit` seconds.
  static bool RunUntil(const std::function<bool()>& done, double limit = 5.0) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
    while (!done()) {
      // Reached only while the condition is still false, so false means that time ran out. The
      // callers' ASSERT then ends the test instead of letting it hang.
      if (std::chrono::steady_clock::now() > end) return false;
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }
  // Keeps frames running during the wait, which a bare sleep would not. RunUntil's default limit
  // caps it at 5 seconds.
  static void Wait(double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    RunUntil([&] { return std::chrono::steady_clock::now() >= end; });
  }

  // Closes the device and reads what it mixed.
  engine::PcmData Recording() {
    AudioSystem::Get().Shutdown();
    std::string error;
    auto pcm = engine::DecodeWav(audio_test::ReadBytes((folder_ / "mix.wav").string()), error);
    EXPECT_TRUE(pcm) << error;
    // A failed decode is already reported above; the empty result avoids reading from an empty
    // optional.
    return pcm ? *pcm : engine::PcmData{};
  }

  std::filesystem::path folder_;
};

// With a device a compressed clip decodes while it loads, not on the frame that first plays it;
// without one it stays compressed.
TEST_F(WaveOutput, CompressedClipsDecodeAtLoadOnlyWhenADeviceCanHearThem) {
  auto heard = engine::Resources::Load<engine::AudioClip>("Music/MenuTheme1");
  ASSERT_TRUE(heard);
  EXPECT_TRUE(heard->Decoded());
  AudioSystem::Get().Shutdown();
  // Without this the second Load could hand back the clip that is already decoded. The first clip
  // stays alive through heard for the comparison.
  engine::Resources::ClearCache();
  auto unheard = engine::Resources::Load<engine::AudioClip>("Music/MenuTheme1");
  ASSERT_TRUE(unheard);
  EXPECT_FALSE(unheard->Decoded());
  EXPECT_EQ(heard->Frames(), unheard->Frames());
  // Pcm() decodes the second clip here, so early and late decoding must give the same samples.
  EXPECT_EQ(heard->Pcm().samples, unheard->Pcm().samples);
}

TEST_F(WaveOutput, APlayedToneIsMixedForItsLength) {
  AudioSource* source = MakeSource(Tone(0.3f));
  source->Play();
  ASSERT_TRUE(source->IsPlaying());
  ASSERT_TRUE(RunUntil([&] { return !source->IsPlaying(); }));
  // Lets the device run on for a moment, so that it is not closed just as the source reports its
  // end.
  Wait(0.1);

  const auto recording = Recording();
  ASSERT_EQ(2, recording.channels);
  const auto segments = audio_test::LoudSegments(recording);
  ASSERT_EQ(1u, segments.size());
  // Segments are measured in blocks of 10 ms, so the length can be off by about a block at either
  // end.
  EXPECT_NEAR(0.3, segments[0].Seconds(), 0.03);
  EXPECT_GT(segments[0].peak[0], 0.2);
}

TEST_F(WaveOutput, VolumeAndPitchReachTheMix) {
  AudioSource* source = MakeSource(Tone(0.2f));
  for (auto [volume, pitch] : {std::pair{1.0f, 1.0f}, {0.25f, 1.0f}, {1.0f, 2.0f}}) {
    source->SetVolume(volume);
    source->SetPitch(pitch);
    source->Play();
    ASSERT_TRUE(RunUntil([&] { return !source->IsPlaying(); }));
    // The silence is longer than the 0.03 s that LoudSegments bridges, so the three tones stay
    // three segments.
    Wait(0.1);
  }
  const auto segments = audio_test::LoudSegments(Recording());
  ASSERT_EQ(3u, segments.size());
  EXPECT_NEAR(0.2, segments[0].Seconds(), 0.03);
  // A ratio of two peaks cancels any gain the mixer applies to both. Below, pitch 2 halves the 0.2
  // s tone to 0.1 s.
  EXPECT_NEAR(0.25, segments[1].peak[0] / segments[0].peak[0], 0.03);
  EXPECT_NEAR(0.1, segments[2].Seconds(), 0.03);
}

TEST_F(WaveOutput, PausedAndStoppedSourcesAreSilent) {
  AudioSource* source = MakeSource(Tone(1.0f));
  source->Play();
  ASSERT_TRUE(RunUntil([&] { return source->Time() >= 0.2f; }));
  source->Pause();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(source->IsPaused());
  // The device has its own clock, so the position is read once after the pause and must not move
  // during the wait.
  const float pausedAt = source->Time();
  Wait(0.3);
  EXPECT_FLOAT_EQ(pausedAt, source->Time());

  source->UnPause();
  EXPECT_TRUE(source->IsPlaying());
  ASSERT_TRUE(RunUntil([&] { return !source->IsPlaying(); }));
  Wait(0.1);

  source->Play();
  ASSERT_TRUE(RunUntil([&] { return source->Time() >= 0.1f; }));
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_FLOAT_EQ(0.0f, source->Time());
  Wait(0.3);

  const auto segments = audio_test::LoudSegments(Recording());
  // The segments are the part before the pause, about 0.2 s, the resumed rest, about 0.8 s, and
  // the second play that Stop cuts near 0.1 s. Had UnPause started over, the first two would add
  // up to 1.2 s.
  ASSERT_EQ(3u, segments.size());
  // Paused part and resumed part add up to the clip: it went on, it did not start again.
  EXPECT_NEAR(1.0, segments[0].Seconds() + segments[1].Seconds(), 0.06);
  EXPECT_GT(segments[1].start - segments[0].end, 0.25);
  EXPECT_LT(segments[2].Seconds(), 0.25);
}

TEST_F(WaveOutput, SourcesMoveOntoTheDeviceAndOffItKeepingTheirState) {
  // Closes the device that SetUp opened, so both sources first run on frame time, where 30 frames
  // are 0.5 s.
  AudioSystem::Get().Shutdown();
  AudioSource* playing = MakeSource(Tone(2.0f));
  AudioSource* paused = MakeSource(Tone(2.0f));
  playing->Play();
  paused->Play();
  Frames(30);
  paused->Pause();

  AudioSystem::Get().Start(false);
  ASSERT_TRUE(AudioSystem::Get().HasDevice());
  EXPECT_TRUE(playing->IsPlaying());
  // The playing source may already have moved on with the device, so it gets more room than the
  // paused one, which must stand still.
  EXPECT_NEAR(0.5f, playing->Time(), 0.05f);
  EXPECT_TRUE(paused->IsPaused());
  EXPECT_NEAR(0.5f, paused->Time(), 1e-3f);
  Wait(0.2);
  EXPECT_NEAR(0.5f, paused->Time(), 1e-3f);
  paused->UnPause();
  EXPECT_TRUE(paused->IsPlaying());

  ASSERT_TRUE(RunUntil([&] { return playing->Time() >= 0.8f; }));
  AudioSystem::Get().Shutdown();
  EXPECT_TRUE(playing->IsPlaying());
  const float at = playing->Time();
  EXPECT_GE(at, 0.8f);
  Frames(6);
  // Back on frame time, six frames add 0.1 s to the position carried over from the device, so the
  // tight tolerance applies again.
  EXPECT_NEAR(at + 0.1f, playing->Time(), 1e-4f);
}

TEST_F(WaveOutput, SpatialSourcesAreHeardFromWhereTheyAreAroundTheListener) {
  // The listener faces +x, so +z is on its left and -z on its right.
  auto* ears = engine::GameObject::Create("Camera");
  ears->transform().SetEulerAngles({0, 90, 0});
  ears->AddComponent<engine::AudioListener>();
  Frames(1);

  AudioSource* left = MakeSource(Tone(0.2f), "Left");
  AudioSource* right = MakeSource(Tone(0.2f), "Right");
  left->transform().SetPosition({0, 0, 2});
  right->transform().SetPosition({0, 0, -2});
  // Played one after the other, so segment 0 is the left source and segment 1 the right one.
  for (AudioSource* source : {left, right}) {
    source->SetSpatial(true);
    source->Play();
    ASSERT_TRUE(RunUntil([&] { return !source->IsPlaying(); }));
    Wait(0.1);
  }
  const auto segments = audio_test::LoudSegments(Recording());
  ASSERT_EQ(2u, segments.size());
  // Compares the two channels within one segment, so the overall level does not matter. Equal
  // peaks, as from a mix that ignored position, would fail.
  EXPECT_GT(segments[0].peak[0], 1.5 * segments[0].peak[1]);
  EXPECT_GT(segments[1].peak[1], 1.5 * segments[1].peak[0]);
}

}  // namespace
