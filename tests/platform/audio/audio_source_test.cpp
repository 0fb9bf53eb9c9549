/*
 * Checks the state an audio source reports, such as playing, paused, position and volume, while no
 * sound device is open. Tests get a source from the fixture's MakeSource, from AddComponent or
 * from a JSON template, drive it with calls and advance the clock with Frames, then read the state
 * back. Positions come from frame time alone here, so the expected values are plain arithmetic at
 * 60 frames per second.
 */
#include "platform/audio/audio_source.h"

#include <gtest/gtest.h>

#include <cmath>

#include "audio_test_fixture.h"
#include "platform/resources/object_template.h"
#include "support/log_capture.h"
#include "test_sounds.h"

namespace {

using audio_test::Tone;
using engine::AudioSource;

// Thirty frames of this length make 0.5 s, which is how the frame counts in these tests turn into
// positions.
constexpr float kFrame = 1.0f / 60.0f;
// Absorbs the rounding of many small float steps. One frame is about 0.0167 s, so a position that
// is a whole frame off still fails.
constexpr float kTolerance = 1e-4f;

// Without a device a source keeps the play state and position a sounding one would have.
class SilentSource : public audio_test::AudioTest {};

TEST_F(SilentSource, PlaysPausesResumesAndStops) {
  AudioSource* source = MakeSource(Tone(1.0f));
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_FLOAT_EQ(1.0f, source->ClipLength());

  source->Play();
  EXPECT_TRUE(source->IsPlaying());
  Frames(30);
  EXPECT_NEAR(0.5f, source->Time(), kTolerance);

  source->Pause();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(source->IsPaused());
  // A paused source that kept counting would move on by 0.33 s here.
  Frames(20);
  EXPECT_NEAR(0.5f, source->Time(), kTolerance);

  source->UnPause();
  EXPECT_TRUE(source->IsPlaying());
  // Six frames add 0.1 s to the held 0.5 s, so UnPause has to go on from where Pause left off.
  Frames(6);
  EXPECT_NEAR(0.6f, source->Time(), kTolerance);

  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_FALSE(source->IsPaused());
  EXPECT_FLOAT_EQ(0.0f, source->Time());
  Frames(5);
  EXPECT_FLOAT_EQ(0.0f, source->Time());
}

TEST_F(SilentSource, UnPauseOnlyResumesAPausedSource) {
  AudioSource* source = MakeSource(Tone(1.0f));
  // Covers two states that are not paused, never played and stopped after playing. UnPause must
  // not act as Play in either.
  source->UnPause();
  EXPECT_FALSE(source->IsPlaying());
  source->Play();
  source->Stop();
  source->UnPause();
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SilentSource, ANonLoopingClipStopsAtItsEnd) {
  AudioSource* source = MakeSource(Tone(0.25f));
  source->Play();
  // The clip lasts 15 frames. Looking at 14 and 16 avoids the exact end, where float rounding
  // could decide either way.
  Frames(14);
  EXPECT_TRUE(source->IsPlaying());
  Frames(2);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_FLOAT_EQ(0.0f, source->Time());
}

TEST_F(SilentSource, ALoopingClipWrapsAround) {
  AudioSource* source = MakeSource(Tone(0.25f));
  source->SetLoop(true);
  source->Play();
  Frames(21);
  EXPECT_TRUE(source->IsPlaying());
  // 21 frames are 0.35 s, so one wrap leaves 0.1 s: the part beyond the end carries over into the
  // next round.
  EXPECT_NEAR(21 * kFrame - 0.25f, source->Time(), kTolerance);
}

TEST_F(SilentSource, PitchScalesHowFastTheClipRuns) {
  AudioSource* source = MakeSource(Tone(0.5f));
  source->SetPitch(2.0f);
  source->Play();
  // 12 frames are 0.2 s, doubled by the pitch to 0.4 s of clip. Four more reach 0.53 s, past the
  // end, while at normal pitch all 16 would reach only 0.27 s.
  Frames(12);
  EXPECT_NEAR(0.4f, source->Time(), kTolerance);
  Frames(4);
  EXPECT_FALSE(source->IsPlaying());

  // A negative pitch is kept as zero. At zero the source counts as playing but stands still, so it
  // does not reach its end.
  source->SetPitch(-1.0f);
  EXPECT_FLOAT_EQ(0.0f, source->Pitch());
  source->Play();
  Frames(10);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_FLOAT_EQ(0.0f, source->Time());
}

TEST_F(SilentSource, KeepsPlayingWhileGameTimeStandsStill) {
  // Sounds run on wall time: a paused race pauses its sounds itself.
  AudioSource* source = MakeSource(Tone(1.0f));
  engine::Time::SetTimeScale(0.0f);
  source->Play();
  Frames(15);
  EXPECT_NEAR(0.25f, source->Time(), kTolerance);
  // The scale is static state, so it goes back to normal here. A failed EXPECT above does not
  // leave the test, so this still runs.
  engine::Time::SetTimeScale(1.0f);
}

TEST_F(SilentSource, PlayRestartsFromTheBeginning) {
  AudioSource* source = MakeSource(Tone(1.0f));
  source->Play();
  Frames(30);
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_FLOAT_EQ(0.0f, source->Time());

  // Play on a paused source starts over as well; UnPause is the call that would go on from 0.2 s.
  Frames(12);
  source->Pause();
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_FLOAT_EQ(0.0f, source->Time());
}

TEST_F(SilentSource, SetTimeSeeksOrSetsWhereTheNextPlayStarts) {
  AudioSource* source = MakeSource(Tone(1.0f));
  source->SetTime(0.75f);
  EXPECT_FLOAT_EQ(0.75f, source->Time());
  source->Play();
  Frames(6);
  EXPECT_NEAR(0.85f, source->Time(), kTolerance);

  source->SetTime(0.2f);
  EXPECT_NEAR(0.2f, source->Time(), kTolerance);
  EXPECT_TRUE(source->IsPlaying());

  // Neither the start point of 0.75 nor the seek to 0.2 survives Stop.
  source->Stop();
  source->Play();
  EXPECT_FLOAT_EQ(0.0f, source->Time());

  // Times outside the clip are clamped, -3 to 0 and 5 to the length of 1. A source set to its end
  // still reports that position and stops on the next frame.
  source->SetTime(-3.0f);
  EXPECT_FLOAT_EQ(0.0f, source->Time());
  source->SetTime(5.0f);
  EXPECT_FLOAT_EQ(1.0f, source->Time());
  Frames(1);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SilentSource, ChangingTheClipStopsIt) {
  AudioSource* source = MakeSource(Tone(1.0f));
  source->Play();
  Frames(3);
  source->SetClip(Tone(2.0f));
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_FLOAT_EQ(0.0f, source->Time());
  EXPECT_FLOAT_EQ(2.0f, source->ClipLength());
}

TEST_F(SilentSource, VolumeStaysWithinZeroAndOne) {
  AudioSource* source = MakeSource(Tone(1.0f));
  // NaN fails every ordered comparison, so a plain clamp can let it through. It has to end as full
  // volume, not as silence.
  for (auto [given, kept] : {std::pair{0.3f, 0.3f}, {2.0f, 1.0f}, {-1.0f, 0.0f}, {std::nanf(""), 1.0f}}) {
    source->SetVolume(given);
    EXPECT_FLOAT_EQ(kept, source->Volume()) << given;
  }
}

TEST_F(SilentSource, RefusesToPlayWithoutAClipOrWhileDisabled) {
  testing_support::LogCapture log;
  AudioSource* empty = MakeSource(nullptr, "Empty");
  empty->Play();
  EXPECT_FALSE(empty->IsPlaying());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[Audio] The audio source on Empty has no clip"));

  AudioSource* off = MakeSource(Tone(1.0f), "Off");
  off->SetEnabled(false);
  off->Play();
  EXPECT_FALSE(off->IsPlaying());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "inactive audio source on Off"));
}

TEST_F(SilentSource, StopsWhenItsObjectIsDeactivatedDisabledOrDestroyed) {
  AudioSource* deactivated = MakeSource(Tone(1.0f));
  AudioSource* disabled = MakeSource(Tone(1.0f));
  // The child itself is not switched off, only its parent, so the stop has to come down the
  // hierarchy.
  auto* parent = engine::GameObject::Create("Parent");
  AudioSource* child = MakeSource(Tone(1.0f));
  child->transform().SetParent(&parent->transform());
  for (AudioSource* s : {deactivated, disabled, child}) s->Play();

  deactivated->gameObject().SetActive(false);
  disabled->SetEnabled(false);
  parent->SetActive(false);
  for (AudioSource* s : {deactivated, disabled, child}) EXPECT_FALSE(s->IsPlaying());

  // Coming back does not restart them.
  deactivated->gameObject().SetActive(true);
  EXPECT_FALSE(deactivated->IsPlaying());

  // Counted while the source still exists. It is then destroyed in the middle of playing, and one
  // frame runs before the second count.
  const size_t before = engine::AudioSystem::Get().SourceCount();
  deactivated->Play();
  engine::Destroy(&deactivated->gameObject());
  Frames(1);
  EXPECT_EQ(before - 1, engine::AudioSystem::Get().SourceCount());
}

TEST_F(SilentSource, PlayOnAwakeStartsItWheneverItIsEnabled) {
  auto* object = engine::GameObject::Create("Jingle");
  // The object is inactive during setup, so the clip and the flag are both in place when
  // activation enables the source.
  object->SetActive(false);
  auto* source = object->AddComponent<AudioSource>();
  source->SetClip(Tone(1.0f));
  source->SetPlayOnAwake(true);
  object->SetActive(true);
  EXPECT_TRUE(source->IsPlaying());
  // Moves the position to about 0.17 s, so the zero below shows a fresh start and not a source
  // that was left alone.
  Frames(10);
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_FLOAT_EQ(0.0f, source->Time());
}

TEST_F(SilentSource, ReadsItsFieldsFromATemplate) {
  auto clip = Tone(1.0f);
  // A clip field names a resource path; here the template gives values only.
  const engine::Json node = {
      {"name", "Horn"},
      {"components",
       {{{"type", "AudioSource"},
         {"fields", {{"volume", 3.0}, {"pitch", 1.5}, {"loop", true}, {"playOnAwake", true}, {"spatial", true}}}}}}};
  engine::GameObject* object = engine::InstantiateJson(node, "test");
  ASSERT_TRUE(object);
  auto* source = object->GetComponent<AudioSource>();
  ASSERT_TRUE(source);
  // The template asks for 3, which is clamped just as SetVolume would do it.
  EXPECT_FLOAT_EQ(1.0f, source->Volume());
  EXPECT_FLOAT_EQ(1.5f, source->Pitch());
  EXPECT_TRUE(source->Loop());
  EXPECT_TRUE(source->Spatial());
  EXPECT_TRUE(source->PlayOnAwake());
  // No clip: nothing to play on awake.
  EXPECT_FALSE(source->IsPlaying());
  source->SetClip(clip);
  source->Play();
  Frames(6);
  // Six frames are 0.1 s, times the template's pitch of 1.5.
  EXPECT_NEAR(0.15f, source->Time(), kTolerance);
}

TEST_F(SilentSource, WithoutADeviceNothingIsOpened) {
  EXPECT_FALSE(engine::AudioSystem::Get().HasDevice());
  testing_support::LogCapture log;
  // Passing true asks for no device, and the log then says so.
  engine::AudioSystem::Get().Start(true);
  EXPECT_FALSE(engine::AudioSystem::Get().HasDevice());
  EXPECT_TRUE(log.Contains("[Audio] Headless"));
}

}  // namespace
