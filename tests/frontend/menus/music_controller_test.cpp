/*
 * Checks how the menu music picks its first track, moves through its playlist, waits for the boot
 * screen and fades to silence. Most tests build a player from short generated clips, advance time
 * by frames or seconds, and then read the clip and volume of its audio source. The random source,
 * the options and the boot screen flag are shared between tests and read by the player, so a test
 * that depends on them sets them before the player starts. The last tests use the real music clips
 * and the menu scene itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "data/chapter_data.h"
#include "data/data_manager.h"
#include "data/game_mode_data.h"
#include "data/map_data.h"
#include "data/options.h"
#include "frontend/menu_test_support.h"
#include "frontend/menus/menu_control.h"
#include "frontend/menus/music_controller.h"
#include "frontend/widgets/boot_screen.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/base/random.h"
#include "platform/resources/resources.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace menu_test {
namespace {

std::shared_ptr<engine::AudioClip> Clip(float seconds) {
  engine::PcmData pcm;
  pcm.channels = 1;
  pcm.frequency = 8000;
  // Half a second gives 4000 samples, all of the same non-zero value.
  pcm.samples.assign(static_cast<size_t>(seconds * pcm.frequency), 1000);
  return std::make_shared<engine::AudioClip>(std::move(pcm));
}

// A music player on its own object, with short clips made in code.
class MusicControllerTest : public FrontendTest {
 protected:
  // The fields are filled in before the frame is run, because the controller chooses its first
  // track in that frame. Anything that choice depends on, such as the random seed or the boot
  // screen flag, must be set before this call.
  MusicController& Make(std::vector<std::shared_ptr<engine::AudioClip>> clips, std::vector<int> playlist,
                        float fadeTime = 2.0f, float baseVolume = 0.8f) {
    engine::GameObject* object = engine::GameObject::Create("Music");
    source = object->AddComponent<engine::AudioSource>();
    source->SetVolume(baseVolume);
    controller = object->AddComponent<MusicController>();
    controller->musicClips = std::move(clips);
    controller->playlist = std::move(playlist);
    controller->fadeTime = fadeTime;
    controller->source.Reset(source);
    Frames(1);
    return *controller;
  }
  // Which clip is loaded in the source, as an index into the controller's clips; -1 for none.
  int Playing() const {
    const auto& clips = controller->musicClips;
    auto it = std::find(clips.begin(), clips.end(), source->Clip());
    // The second test matters when the clip list itself holds a null entry: a source without a
    // clip would then match that entry and be reported as playing it.
    return it == clips.end() || !source->Clip() ? -1 : static_cast<int>(it - clips.begin());
  }

  engine::AudioSource* source = nullptr;
  MusicController* controller = nullptr;
};

TEST_F(MusicControllerTest, TheFirstTrackIsChosenAtRandomFromTheSeedThenTheTracksAlternate) {
  std::set<int> firsts;
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    engine::Random::Shared().Seed(seed);
    // The playlist lists the clips in their own order, so a playlist position and a clip index are
    // the same number in this test.
    Make({Clip(0.5f), Clip(0.3f)}, {0, 1});
    const int first = Playing();
    ASSERT_NE(first, -1);
    firsts.insert(first);
    // Each track plays for its length and a second more.
    std::vector<int> order{first};
    for (int i = 0; i < 4; ++i) {
      // The extra 0.05 seconds steps just past the change: 1.55 seconds for the first clip, 1.35
      // for the second. Over four changes the surplus adds up to 0.2 seconds, too little to skip a
      // track.
      Seconds(controller->musicClips[order.back()]->Length() + 1.0f + 0.05f);
      order.push_back(Playing());
    }
    for (size_t i = 1; i < order.size(); ++i) EXPECT_NE(order[i], order[i - 1]) << "seed " << seed;
    // Seeding again and drawing once repeats the controller's own draw. It matches only if the
    // controller took the first number after the seed.
    engine::Random::Shared().Seed(seed);
    EXPECT_EQ(engine::Random::Shared().Range(0, 2), first) << "the first track comes from the shared seeded source";
    // The old player is removed before the next seed builds another, so one player exists at a
    // time.
    engine::World::Get().Destroy(&controller->gameObject());
    Frames(1);
  }
  EXPECT_EQ(firsts, (std::set<int>{0, 1})) << "either track can come first";
}

// Clip 2 stands in the playlist twice, so the position is followed, not just the clip. From
// position 3 the expected run is 0, 1, 2, 3, 0. Each track takes 1.2 seconds, and five steps of
// 1.25 drift by only a quarter of a second.
TEST_F(MusicControllerTest, APlaylistOrderWrapsAroundAfterItsLastEntry) {
  engine::Random::Shared().Seed(3);
  Make({Clip(0.2f), Clip(0.2f), Clip(0.2f)}, {2, 0, 2, 1});
  const int start = controller->CurrentPlaylistTrack();
  for (int i = 1; i <= 5; ++i) {
    Seconds(1.25f);
    EXPECT_EQ(controller->CurrentPlaylistTrack(), (start + i) % 4);
    EXPECT_EQ(Playing(), controller->playlist[controller->CurrentPlaylistTrack()]);
  }
}

TEST_F(MusicControllerTest, UnderTheBootLoadingScreenTheFirstTrackWaitsForItToHide) {
  BootScreen::visible = true;
  Make({Clip(0.5f), Clip(0.3f)}, {0, 1});
  // Longer than either clip with its extra second, so a track started too early would have had
  // time to show.
  Seconds(2.0f);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(Playing(), -1);

  BootScreen::visible = false;
  BootScreen::LoaderWillHide.Raise();
  // No frame runs between the event and this check: the music starts inside the event call itself.
  EXPECT_NE(Playing(), -1);
  EXPECT_TRUE(source->IsPlaying());
  const int first = controller->CurrentPlaylistTrack();
  BootScreen::LoaderWillHide.Raise();  // heard once: no second random start
  EXPECT_EQ(controller->CurrentPlaylistTrack(), first);
}

TEST_F(MusicControllerTest, AnEmptyPlaylistOrAMissingClipPlaysWhatThereIsWithoutCrashing) {
  Make({Clip(0.3f)}, {});
  EXPECT_FALSE(source->IsPlaying());
  Seconds(3.0f);
  EXPECT_TRUE(log.Contains("[MusicController] The playlist is empty; no menu music"));
  engine::World::Get().Destroy(&controller->gameObject());
  Frames(1);

  // Entry 1 names a clip that is not there, entry 2 one that failed to load.
  engine::Random::Shared().Seed(1);
  // Position 1 is outside the clip list and position 2 points at a null clip, two different ways
  // for a clip to be missing.
  Make({Clip(0.3f), nullptr}, {0, 7, 1});
  std::set<int> visited;
  for (int i = 0; i < 12; ++i) {
    visited.insert(controller->CurrentPlaylistTrack());
    if (controller->CurrentPlaylistTrack() == 0) {
      EXPECT_EQ(Playing(), 0);
    }
    Seconds(0.55f);
  }
  EXPECT_EQ(visited, (std::set<int>{0, 1, 2})) << "the playlist moves on past the missing clips";
  int warnings = 0;
  // Adding the comparison counts matching lines, since true adds 1.
  for (const auto& line : log.Lines()) warnings += line.text.find("[MusicController] No clip") != std::string::npos;
  EXPECT_EQ(warnings, 2) << "each missing entry is told once";
}

// The volume in every frame of a fade: it starts at the music volume and never rises.
class FadeTest : public MusicControllerTest {
 protected:
  // Entry 0 is the volume before the fade and entry n the volume after n frames at 60 a second, so
  // entry 60 is one second in and three seconds give 181 entries.
  std::vector<float> Fade(float seconds) {
    std::vector<float> volumes{source->Volume()};
    controller->FadeOut();
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
      Frames(1);
      volumes.push_back(source->Volume());
    }
    return volumes;
  }
  // The assertions leave only this helper, so the calling test carries on after a failure. The
  // finite check is needed besides the comparison, because minus infinity would pass as a fall.
  static void ExpectNeverRising(const std::vector<float>& volumes) {
    for (size_t i = 1; i < volumes.size(); ++i) {
      ASSERT_TRUE(std::isfinite(volumes[i])) << "frame " << i;
      ASSERT_LE(volumes[i], volumes[i - 1] + 1e-6f) << "frame " << i;
    }
  }
};

TEST_F(FadeTest, TheMusicFallsLinearlyToSilenceInTheFadeTimeAndThePlaylistRunsOn) {
  Options::SetMusicVolume(0.5f);
  Make({Clip(10.0f)}, {0}, 2.0f, 0.8f);
  EXPECT_FLOAT_EQ(source->Volume(), 0.4f) << "base volume times the music volume";
  const auto volumes = Fade(3.0f);
  ExpectNeverRising(volumes);
  EXPECT_NEAR(volumes[60], 0.2f, 0.01f) << "half way after one second";
  // The two second fade takes 120 frames; one more allows for rounding in the summed frame times.
  EXPECT_FLOAT_EQ(volumes[121], 0.0f);
  EXPECT_FLOAT_EQ(volumes.back(), 0.0f);
  EXPECT_FALSE(controller->Enabled()) << "the per-frame step is off once silent";
  EXPECT_TRUE(source->IsPlaying()) << "the playlist keeps running silently";

  // A volume change or a second race start afterwards brings nothing back.
  Options::SetMusicVolume(1.0f);
  // Without the finished fade being remembered, full music volume would bring the source back to
  // its base of 0.8.
  EXPECT_FLOAT_EQ(source->Volume(), 0.0f);
  controller->FadeOut();
  Frames(5);
  EXPECT_FLOAT_EQ(source->Volume(), 0.0f);
}

TEST_F(FadeTest, AVolumeChangeDuringTheFadeKeepsItFading) {
  Make({Clip(10.0f)}, {0}, 2.0f, 1.0f);
  controller->FadeOut();
  Seconds(1.0f);
  Options::SetMusicVolume(1.0f);
  // After one of two seconds the fade factor is about 0.5, so full slider volume may give 0.5 at
  // most; the rest is tolerance. A change that ignored the fade would give 1.0.
  EXPECT_LE(source->Volume(), 0.51f) << "the slider cannot lift a fading music back to full";
}

// A fade time of zero cannot be divided by, and a negative one would turn the slope upwards. Both
// must reach silence in the first frame and stay there.
TEST_F(FadeTest, AFadeTimeOfZeroOrLessSilencesAtOnce) {
  for (float fadeTime : {0.0f, -1.0f}) {
    SCOPED_TRACE(fadeTime);
    Make({Clip(10.0f)}, {0}, fadeTime, 1.0f);
    const auto volumes = Fade(0.5f);
    ExpectNeverRising(volumes);
    EXPECT_FLOAT_EQ(volumes[1], 0.0f);
    EXPECT_FLOAT_EQ(volumes.back(), 0.0f);
    engine::World::Get().Destroy(&controller->gameObject());
    Frames(1);
  }
}

TEST_F(FadeTest, AMutedMenuStaysSilentFromTheFirstNoteThroughTheFade) {
  for (bool byMute : {false, true}) {
    SCOPED_TRACE(byMute ? "mute switch" : "zero music volume");
    // Resetting between the rounds keeps the two causes apart, so the mute switch is tested at
    // normal music volume.
    Options::Reset();
    if (byMute) {
      Options::SetMute(true);
    } else {
      Options::SetMusicVolume(0.0f);
    }
    for (float fadeTime : {2.0f, 0.0f}) {
      Make({Clip(10.0f)}, {0}, fadeTime, 1.0f);
      EXPECT_TRUE(source->IsPlaying());
      EXPECT_FLOAT_EQ(source->Volume(), 0.0f);
      const auto volumes = Fade(2.5f);
      // The comparison with zero is exact: a muted player may not leak even a tiny volume in any
      // frame, although its source is playing.
      EXPECT_TRUE(std::all_of(volumes.begin(), volumes.end(), [](float v) { return v == 0.0f; }));
      engine::World::Get().Destroy(&controller->gameObject());
      Frames(1);
    }
  }
}

TEST_F(MusicControllerTest, TheMenuMusicClipsLoadAndLoopWithoutAClick) {
  for (const char* path : {"Music/MenuTheme1", "Music/MenuTheme2"}) {
    SCOPED_TRACE(path);
    auto clip = engine::Resources::Load<engine::AudioClip>(path);
    ASSERT_TRUE(clip);
    EXPECT_GE(clip->Length(), 60.0f);
    const auto& s = clip->Pcm().samples;
    ASSERT_GT(s.size(), 1000u);
    // A click is a step far above the music's own sample-to-sample steps.
    std::vector<int> steps;
    // The samples are 16 bits wide but are subtracted as int, so even a jump across the full range
    // does not overflow.
    for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
    // Puts the 99th percentile step in its place without sorting everything; with 1000 steps that
    // is index 990. It stands for the large steps normal in this music, and the joint between end
    // and start must stay below a quarter of it.
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
    const int usual = steps[steps.size() * 99 / 100];
    EXPECT_LT(std::abs(s.back() - s.front()), usual / 4) << "the end joins the start";
    EXPECT_LT(std::abs(s.front()), usual / 4) << "it starts from silence";
    double sum = 0.0;
    for (int16_t v : s) sum += static_cast<double>(v) * v;
    // The root mean square level must exceed 5 percent of full scale, about 1638 of 32767.
    EXPECT_GT(std::sqrt(sum / s.size()) / 32767.0, 0.05) << "music, not silence";
  }
}

// The menu scene's race start hands the music its fade.
class MenuMusicTest : public MenuSceneTest {};

TEST_F(MenuMusicTest, TheMenuPlaysItsPlaylistAndARaceStartFadesIt) {
  ASSERT_TRUE(Menu().musicController);
  // This reference can be asked later whether the controller still exists, which the plain C++
  // reference below cannot. It is checked again before the volume is read after the race start.
  engine::Ref<MusicController> ref = Menu().musicController;
  MusicController& music = *ref;
  ASSERT_TRUE(music.source);
  EXPECT_TRUE(music.source->IsPlaying());
  EXPECT_EQ(music.playlist, (std::vector<int>{0, 1}));
  EXPECT_FLOAT_EQ(music.fadeTime, 2.0f);
  const float before = music.source->Volume();
  EXPECT_GT(before, 0.0f);

  ChapterData& chapter = *DataManager::Instance().chapterDataManager[0];
  MapData* map = chapter.gameModes[0]->maps[0].get();
  // The cost is replaced by a default one, so the race start does not depend on the price in the
  // map data.
  map->costToPlay = Price();
  // Chapter, game mode and map are set directly, in place of the choices a player would make in
  // the panes before GoRace.
  Menu().chosenChapter = &chapter;
  Menu().chosenGameMode = map->Parent();
  Menu().chosenMap = map;
  Menu().GoRace();
  EXPECT_TRUE(music.IsFading());
  Frames(30);
  ASSERT_TRUE(ref) << "the menu is still there under the loading screen";
  EXPECT_LT(music.source->Volume(), before);
  // Thirty frames are half a second of the two second fade, which leaves three quarters of the
  // starting volume. The tolerance is 5 percent of that start.
  EXPECT_NEAR(music.source->Volume(), before * 0.75f, before * 0.05f) << "a quarter of the way after half a second";
}

}  // namespace
}  // namespace menu_test
