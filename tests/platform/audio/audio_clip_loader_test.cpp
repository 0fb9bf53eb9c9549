/*
 * Loads sounds through the resource system from a temporary asset folder and checks the clips, the
 * log messages and an audio source built from JSON. The fixture writes good and damaged files,
 * then points the shared asset root at them for the length of a test. Sounds are asked for by path
 * without extension, and the path is also the name a clip keeps. A sound that cannot be loaded
 * gives a null clip and a log entry.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "audio_test_fixture.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/register_types.h"
#include "platform/base/app_paths.h"
#include "platform/resources/object_template.h"
#include "support/log_capture.h"
#include "test_sounds.h"

namespace {

namespace fs = std::filesystem;
using engine::AudioClip;
using engine::Resources;

// Creates the parent folders first, because opening a file for writing does not.
void WriteFile(const fs::path& file, const std::vector<uint8_t>& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A resource root of its own holding a few sounds.
class AudioClipLoading : public audio_test::AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    // The root is shared by the whole test program, so the old one is kept for TearDown.
    savedRoot_ = engine::AppPaths::AssetRoot();
    root_ = fs::temp_directory_path() / ("velmo-audio-assets-" + std::to_string(::getpid()));
    // Clears what an earlier run with the same process id may have left behind.
    fs::remove_all(root_);
    WriteFile(root_ / "Sounds/Click.wav", audio_test::Wav16(audio_test::SinePcm(0.1f, 1000.0f, 22050)));
    WriteFile(root_ / "Music/Theme.ogg", audio_test::ReadBytes(audio_test::FixturePath("tone_stereo_44100.ogg")));
    // The file stops right after its RIFF tag, before anything says that it holds WAVE data.
    WriteFile(root_ / "Sounds/Broken.wav", {'R', 'I', 'F', 'F', 1, 2, 3});
    // Sound WAV data under an .ogg name: the extension decides how it is read, so it fails as Ogg
    // Vorbis.
    WriteFile(root_ / "Sounds/Fake.ogg", audio_test::Wav16(audio_test::SinePcm(0.1f)));
    engine::AppPaths::SetAssetRoot(root_.string());
  }
  void TearDown() override {
    // The base clean-up runs while the root still points at these files; only afterwards is the
    // root put back and the folder deleted.
    AudioTest::TearDown();
    engine::AppPaths::SetAssetRoot(savedRoot_);
    fs::remove_all(root_);
  }

  fs::path root_;
  std::string savedRoot_;
};

TEST_F(AudioClipLoading, LoadsWavAndOggByPathWithoutExtension) {
  auto click = Resources::Load<AudioClip>("Sounds/Click");
  ASSERT_TRUE(click);
  EXPECT_EQ("Sounds/Click", click->Path());
  EXPECT_EQ(1, click->Channels());
  EXPECT_EQ(22050, click->Frequency());
  EXPECT_NEAR(0.1f, click->Length(), 1e-4f);

  auto theme = Resources::Load<AudioClip>("Music/Theme");
  ASSERT_TRUE(theme);
  EXPECT_EQ(2, theme->Channels());
  EXPECT_NEAR(0.25f, theme->Length(), 0.01f);
  // Loads are cached.
  EXPECT_EQ(theme, Resources::Load<AudioClip>("Music/Theme"));
}

TEST_F(AudioClipLoading, BrokenOrMissingSoundsGiveNoneAndSaySo) {
  testing_support::LogCapture log;
  EXPECT_FALSE(Resources::Load<AudioClip>("Sounds/Broken"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[Audio] Cannot read the sound Sounds/Broken: not a RIFF WAVE"));
  EXPECT_FALSE(Resources::Load<AudioClip>("Sounds/Fake"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Sounds/Fake: not an Ogg Vorbis stream"));
  // A path with no file behind it is only a warning, while a file that cannot be decoded is an
  // error.
  EXPECT_FALSE(Resources::Load<AudioClip>("Sounds/Nothing"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Sounds/Nothing"));
}

TEST_F(AudioClipLoading, ASourceFieldNamesItsClipByPath) {
  testing_support::LogCapture log;
  const engine::Json node = {
      {"name", "Button"},
      {"components", {{{"type", "AudioSource"}, {"fields", {{"clip", "Sounds/Click"}, {"playOnAwake", true}}}}}}};
  engine::GameObject* object = engine::InstantiateJson(node, "Prefabs/Button");
  ASSERT_TRUE(object);
  auto* source = object->GetComponent<engine::AudioSource>();
  ASSERT_TRUE(source && source->Clip());
  EXPECT_EQ("Sounds/Click", source->Clip()->Path());
  // Playing at once shows that the clip field was filled in before the source woke.
  EXPECT_TRUE(source->IsPlaying());

  const engine::Json missing = {
      {"components", {{{"type", "AudioSource"}, {"fields", {{"clip", "Sounds/Nothing"}, {"playOnAwake", true}}}}}}};
  object = engine::InstantiateJson(missing, "Prefabs/Silent");
  ASSERT_TRUE(object);
  // The object is still built when its clip is missing; the source just stays silent, although
  // playOnAwake is set.
  EXPECT_FALSE(object->GetComponent<engine::AudioSource>()->IsPlaying());
  EXPECT_TRUE(log.Contains("Sounds/Nothing"));
}

}  // namespace
