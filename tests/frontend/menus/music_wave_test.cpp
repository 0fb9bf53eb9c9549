/*
 * Runs the menu scene on an OpenAL device that writes its mix to mix.wav, then measures the music
 * in that file. SetUp installs the config and starts the audio system, the test plays frames at
 * wall-clock pace, and Windows() closes the device and turns the recording into loudness values.
 * The test finds where the music starts and checks the levels at fixed distances from there. It
 * takes about five real seconds, because the device does not follow simulated time.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "frontend/menu_test_support.h"
#include "frontend/menus/menu_control.h"
#include "frontend/menus/music_controller.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/wav_decoder.h"
#include "platform/physics/physics.h"
#include "platform/scene/world.h"
#include "platform/scenes/scene_manager.h"
#include "platform/audio/openal_config.h"

namespace menu_test {
namespace {

// The menu with a sound device whose mix OpenAL writes to a WAV file, read back once closed.
class MenuMusicWaveTest : public FrontendTest {
 protected:
  void SetUp() override {
    // The config must be in place before Start opens the device, or the sound would not go to the
    // file that Windows() reads from this folder.
    folder = audio_test::UseOpenAlConfig("drivers=wave\n[wave]\nfile=@DIR@/mix.wav\n");
    FrontendTest::SetUp();
    engine::World::Get().AddSystem(&engine::AudioSystem::Get());
    engine::AudioSystem::Get().Start(false);
    ASSERT_TRUE(engine::AudioSystem::Get().HasDevice());
    ASSERT_TRUE(engine::Physics::LoadSettings("ProjectSettings/Physics"));
  }
  void TearDown() override {
    FrontendTest::TearDown();
    engine::AudioSystem::Get().Shutdown();
    engine::World::Get().RemoveSystem(&engine::AudioSystem::Get());
  }

  // Frames of 1/60 s at the pace of the wall clock, which the device mixes by.
  static void RunRealSeconds(double seconds) {
    const auto start = std::chrono::steady_clock::now();
    const auto frame = std::chrono::duration<double>(1.0 / 60.0);
    // Each deadline is counted from the start and not from the previous frame, so a late frame
    // does not delay those after it. 1.5 seconds make about 90 frames.
    for (int n = 1; std::chrono::steady_clock::now() - start < std::chrono::duration<double>(seconds); ++n) {
      Frames(1);
      std::this_thread::sleep_until(start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(frame * n));
    }
  }

  // Loudness of 100 ms windows of the first channel.
  std::vector<double> Windows() {
    // Closing the device completes the file, so this ends playback and must come after the last
    // frame. TearDown calls Shutdown a second time.
    engine::AudioSystem::Get().Shutdown();
    std::ifstream in(folder / "mix.wav", std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    const auto pcm = engine::DecodeWav(bytes, error);
    EXPECT_TRUE(pcm) << error;
    std::vector<double> windows;
    if (!pcm) return windows;
    // A tenth of the sample rate is 100 ms of frames: 4410 at 44100 Hz. A shorter rest at the end
    // of the recording is dropped.
    const int64_t size = pcm->frequency / 10;
    for (int64_t start = 0; start + size <= pcm->Frames(); start += size) {
      double sum = 0.0;
      for (int64_t i = start; i < start + size; ++i) {
        // Samples are interleaved, so stepping by the channel count stays on the first one.
        // Dividing by 32768 brings 16-bit values into -1 to 1.
        const double v = pcm->samples[i * pcm->channels] / 32768.0;
        sum += v * v;
      }
      windows.push_back(std::sqrt(sum / size));
    }
    return windows;
  }
  static double Mean(const std::vector<double>& w, size_t from, size_t to) {
    double sum = 0.0;
    for (size_t i = from; i < to && i < w.size(); ++i) sum += w[i];
    return to > from ? sum / static_cast<double>(to - from) : 0.0;
  }

  std::filesystem::path folder;
};

TEST_F(MenuMusicWaveTest, TheMenuSoundsItsMusicAndFadesItToSilenceOverTheFadeTime) {
  ASSERT_TRUE(engine::SceneManager::Get().LoadSceneNow("Menu"));
  ASSERT_TRUE(MenuControl::instance);
  RunRealSeconds(1.5);
  ASSERT_TRUE(MenuControl::instance->musicController);
  MusicController& music = *MenuControl::instance->musicController;
  ASSERT_FLOAT_EQ(music.fadeTime, 2.0f);
  music.FadeOut();
  RunRealSeconds(3.5);

  const auto w = Windows();
  size_t onset = 0;
  while (onset < w.size() && w[onset] < 0.01) ++onset;
  // Forty windows are four seconds, so this also keeps the ranges below inside the recording.
  ASSERT_LT(onset + 40, w.size()) << "the menu's music was heard";
  // Windows 2 to 13 cover 0.2 to 1.4 s after the onset, past the first attack and before the fade
  // at about 1.5 s.
  const double playing = Mean(w, onset + 2, onset + 14);
  EXPECT_GT(playing, 0.03) << "music, not silence";
  // The fade began about 1.5 s in: one second later about half is left, after two nothing.
  const double halfway = Mean(w, onset + 23, onset + 27);
  EXPECT_LT(halfway, playing * 0.8);
  EXPECT_GT(halfway, playing * 0.2) << "a fade over time, not a cut";
  // The fade ends about 3.5 s after the onset, so starting at 4.0 s leaves half a second of slack.
  EXPECT_LT(Mean(w, onset + 40, w.size()), 0.002) << "silent after the fade time";
}

}  // namespace
}  // namespace menu_test
