/*
 * Runs the audio system with an OpenAL configuration that names no usable driver, and checks that
 * sources still play on frame time after the device fails to open.
 */
#include <gtest/gtest.h>

#include "audio_test_fixture.h"
#include "openal_config.h"
#include "support/log_capture.h"
#include "test_sounds.h"

namespace {

// A machine where OpenAL finds no output at all.
class NoSoundDevice : public audio_test::AudioTest {
 protected:
  void SetUp() override {
    // Has to be in place before the test calls Start, which tries to open a device.
    audio_test::UseOpenAlConfig("drivers=no-such-driver\n");
    AudioTest::SetUp();
  }
};

TEST_F(NoSoundDevice, SourcesPlaySilentlyOnTheirOwnClock) {
  testing_support::LogCapture log;
  engine::AudioSource* source = MakeSource(audio_test::Tone(0.5f));
  engine::AudioSystem::Get().Start(false);
  EXPECT_FALSE(engine::AudioSystem::Get().HasDevice());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[Audio] No sound device opened"));

  source->Play();
  Frames(15);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(0.25f, source->Time(), 1e-4f);
  // Makes 31 frames in all, 0.517 s, just past the 0.5 s clip.
  Frames(16);
  EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
