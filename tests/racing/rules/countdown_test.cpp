/*
 * Steps game time over two countdowns: one that moves a texture offset row by row with a beep for
 * each step, and one that writes numbers into a text mesh. Both fixtures leave their object
 * inactive, so Play has to switch it on, and the end of a countdown is seen as the object going
 * inactive again. The texture tests call Init before Play, and Watch turns frame-by-frame sampling
 * into a list of changes to compare with the expected times. The text tests need only Play and
 * read text, scale and alpha directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/options.h"
#include "platform/animation/renderer_color.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/text_mesh.h"
#include "racing/hud/countdown.h"
#include "racing/hud/race_start_countdown.h"
#include "rules_test_support.h"

namespace rules_test {
namespace {

// The samples are all zero, so the clip is silent; the tests use only its name and the fact that
// it plays. At 0.1 s it ends long before the next tick.
std::shared_ptr<engine::AudioClip> Beep(const std::string& name) {
  engine::PcmData pcm;
  pcm.channels = 1;
  pcm.frequency = 22050;
  pcm.samples.assign(2205, 0);  // 0.1 s
  return std::make_shared<engine::AudioClip>(std::move(pcm), name);
}

// The start countdown on an object with a renderer and an audio source, as under the overlay.
class RulesStartCountdownTest : public race_test::RaceTest {
 protected:
  void SetUp() override {
    RaceTest::SetUp();
    object = engine::GameObject::Create("Countdown");
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    // Neither value is zero, so the tests can tell that x is preserved while y is overwritten by
    // Play.
    renderer->Material()->SetMainTextureOffset(engine::Vector2(0.5f, 0.9f));
    audio = object->AddComponent<engine::AudioSource>();
    countdown = object->AddComponent<RaceStartCountdown>();
    countdown->lowClip = Beep("Low");
    countdown->highClip = Beep("High");
    object->SetActive(false);
  }

  // One thing the countdown showed: the row, the clip it set, or 'hidden'.
  struct Shown {
    // Game time in seconds since Watch was called, not since Play.
    float time;
    int row;
    std::string clip;
    bool active;
    bool operator==(const Shown&) const = default;
  };

  // Rounds rather than truncates, since the float division may land just below a whole row: 2.9999
  // has to count as row 3.
  int Row() const {
    return static_cast<int>(std::lround(countdown->mat->MainTextureOffset().y / RaceStartCountdown::rowHeight));
  }

  // Every change of row or visibility over `seconds`, with the clip set at that moment.
  std::vector<Shown> Watch(float seconds) {
    // The state at the call is the baseline and isn't reported. After Play(4) row 0 is already
    // showing, so the first entry is row 1.
    std::vector<Shown> seen;
    const float start = engine::Time::GameTime();
    int lastRow = Row();
    bool lastActive = object->ActiveSelf();
    const int frames = static_cast<int>(std::lround(seconds * 60.0f));
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      const int row = Row();
      const bool active = object->ActiveSelf();
      // A row change and a visibility change within the same frame give a single entry.
      if (row == lastRow && active == lastActive) continue;
      const auto& clip = audio->Clip();
      seen.push_back({engine::Time::GameTime() - start, row, clip ? clip->Name() : "", active});
      // Checked only when the row moves, because the final change hides the object and that stops
      // the sound. Earlier beeps have long run out, so a playing source means this tick started
      // one.
      if (row != lastRow) {
        EXPECT_TRUE(audio->IsPlaying()) << "a beep with every row";
      }
      lastRow = row;
      lastActive = active;
    }
    return seen;
  }

  engine::GameObject* object = nullptr;
  engine::AudioSource* audio = nullptr;
  RaceStartCountdown* countdown = nullptr;
};

TEST_F(RulesStartCountdownTest, FourStepsBeepLowThreeTimesThenHighOnceAndHide) {
  countdown->Init();
  countdown->Play(4);
  EXPECT_TRUE(object->ActiveSelf());
  EXPECT_EQ(Row(), 0);
  EXPECT_FLOAT_EQ(countdown->mat->MainTextureOffset().x, 0.5f) << "x is kept";
  const std::vector<Shown> seen = Watch(7.0f);
  ASSERT_EQ(seen.size(), 5u);
  const float frame = 1.0f / 60.0f;
  // The first tick comes with the first frame, the next three follow 1.5 s apart, and the hiding
  // tick comes 1 s after the last row. The tolerance of one and a half frames absorbs the
  // stepping.
  const float at[] = {0.0f, 1.5f, 3.0f, 4.5f, 5.5f};
  for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i].time, at[i], 1.5f * frame) << i;
  EXPECT_EQ(seen[0].row, 1);
  EXPECT_EQ(seen[1].row, 2);
  EXPECT_EQ(seen[2].row, 3);
  EXPECT_EQ(seen[3].row, 4);
  EXPECT_EQ(seen[0].clip, "Low");
  EXPECT_EQ(seen[1].clip, "Low");
  EXPECT_EQ(seen[2].clip, "Low");
  EXPECT_EQ(seen[3].clip, "High");
  // The fifth tick starts a low beep and hides the countdown, which stops it.
  EXPECT_FALSE(seen[4].active);
  EXPECT_EQ(seen[4].clip, "Low");
  EXPECT_FALSE(audio->IsPlaying());
  // One more than the four steps played, because the hiding tick is counted too.
  EXPECT_EQ(countdown->currentSecond, 5);
  EXPECT_FALSE(countdown->IsInvoking());
}

// Rows are fifths of the texture: offset y = row * 0.2.
TEST_F(RulesStartCountdownTest, EveryRowIsAFifthOfTheTexture) {
  countdown->Init();
  countdown->Play(4);
  for (int row = 0; row <= 4; ++row) {
    // Ticks are called by hand with no frames between them, so the scheduler plays no part. Row 0
    // is checked as Play left it.
    if (row > 0) countdown->Tick();
    EXPECT_NEAR(countdown->mat->MainTextureOffset().y, 0.2f * static_cast<float>(row), 1e-6f) << row;
    EXPECT_FLOAT_EQ(countdown->mat->MainTextureOffset().x, 0.5f);
  }
  countdown->Tick();
  EXPECT_FALSE(object->ActiveSelf());
}

TEST_F(RulesStartCountdownTest, ThePauseHoldsTheCountdown) {
  countdown->Init();
  countdown->Play(4);
  // Lets the first tick show row 1 before time stops, so the pause has a visible step to hold.
  Frames(1);
  engine::Time::SetTimeScale(0.0f);
  Seconds(10.0f);
  EXPECT_EQ(Row(), 1);
  EXPECT_TRUE(object->ActiveSelf());
  engine::Time::SetTimeScale(1.0f);
  // The hiding tick was 5.5 s away when time stopped, so 5.6 s reaches it only if the pause
  // neither used up nor restarted the wait.
  Seconds(5.6f);
  EXPECT_FALSE(object->ActiveSelf());
}

TEST_F(RulesStartCountdownTest, TheBeepsFollowTheSoundVolumeOnce) {
  // The option is static and outlives this test, so the old value is put back at the end.
  const float saved = Options::SoundVolume();
  Options::SetSoundVolume(0.5f);
  audio->SetVolume(0.8f);
  countdown->Init();
  countdown->Init();
  // 0.8 * 0.5 = 0.4. If the second Init scaled the volume again, it would be 0.2.
  EXPECT_FLOAT_EQ(audio->Volume(), 0.4f);
  Options::SetSoundVolume(saved);
}

TEST_F(RulesStartCountdownTest, WithoutRendererOrSoundItStillRuns) {
  engine::GameObject* bare = engine::GameObject::Create("Bare");
  auto* plain = bare->AddComponent<RaceStartCountdown>();
  plain->Init();
  plain->Play(4);
  Seconds(6.0f);
  EXPECT_FALSE(bare->ActiveSelf());
  EXPECT_EQ(plain->currentSecond, 5);
}

// The text countdown: one number a second, then "GO!", then gone.
class RulesTextCountdownTest : public race_test::RaceTest {
 protected:
  void SetUp() override {
    RaceTest::SetUp();
    object = engine::GameObject::Create("TextCountdown");
    // A scale other than 1 shows that the pop animation returns to the object's own size.
    object->transform().SetLocalScale(engine::Vector3(2.0f));
    text = object->AddComponent<engine::TextMesh>();
    object->SetActive(false);
    countdown = object->AddComponent<Countdown>();
  }
  // Gives -1 when the colour can't be read, which matches none of the expected alphas.
  float Alpha() const {
    engine::Color color;
    return engine::GetRendererColor(*text, color) ? color.a : -1.0f;
  }

  engine::GameObject* object = nullptr;
  engine::TextMesh* text = nullptr;
  Countdown* countdown = nullptr;
};

TEST_F(RulesTextCountdownTest, CountsDownOnePerSecondThenSwitchesOff) {
  countdown->Play(4);
  EXPECT_TRUE(object->ActiveSelf());
  Frames(2);
  EXPECT_FLOAT_EQ(Alpha(), 0.0f) << "hidden for the first second";
  std::vector<std::string> texts;
  // The limit of six seconds ends the loop even if the countdown never switches off.
  for (int i = 0; i < 6 * 60 && object->ActiveSelf(); ++i) {
    Frames(1);
    // Stores a text only when it differs from the last one. The empty text of the hidden first
    // second is therefore the first entry, and Play(4) shows 3 as its first number.
    if (texts.empty() || texts.back() != text->text) texts.push_back(text->text);
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"", "3", "2", "1", "GO!"}));
  EXPECT_FALSE(object->ActiveSelf());
}

TEST_F(RulesTextCountdownTest, EachStepPopsInAndFadesOut) {
  countdown->Play(3);
  // Play(3) stays hidden for a second and then shows 2; the two extra frames land just inside that
  // step's growth.
  Seconds(1.0f + 2.0f / 60.0f);
  ASSERT_EQ(text->text, "2");
  EXPECT_LT(object->transform().LocalScale().x, 2.0f) << "growing from half its size";
  Seconds(0.15f);
  EXPECT_NEAR(Alpha(), 1.0f, 0.01f);
  Seconds(0.3f);
  EXPECT_NEAR(object->transform().LocalScale().x, 2.0f, 1e-4f);
  EXPECT_NEAR(Alpha(), 0.0f, 1e-4f) << "faded out 0.35 s after the fade-in";
}

TEST_F(RulesTextCountdownTest, ResetSwitchesItOffAtOnce) {
  countdown->Play(4);
  Seconds(1.1f);
  countdown->Reset();
  EXPECT_FALSE(object->ActiveSelf());
  const std::string shown = text->text;
  // Long enough for a routine still running to have moved on from 3 to the later texts.
  Seconds(3.0f);
  EXPECT_EQ(text->text, shown) << "the routine ended with the object";
  // Played again, it starts from the top.
  countdown->Play(2);
  // Just past the hidden first second, where Play(2) shows 1. A routine resumed from the earlier
  // run would show another text.
  Seconds(1.05f);
  EXPECT_EQ(text->text, "1");
}

}  // namespace
}  // namespace rules_test
