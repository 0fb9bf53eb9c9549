/*
 * Runs the two engine sound harness components with three clips of equal length, one for each
 * third of the intensity range. A test sets the intensity, steps frames and then checks which
 * band, clip, pitch and volume the component has reached. One component plays through a single
 * source, while the other cross-fades between two and swaps its references to them at a band
 * change.
 */
#include <memory>
#include <vector>

#include "car_audio_test_support.h"
#include "platform/render/debug_gui.h"
#include "platform/render/screen.h"
#include "racing/audio/engine_audio_test.h"

namespace car_audio_test {
namespace {

// Builds either harness component, already playing the first band. The clips are set before
// OnCreate is called by hand, so that it runs with all three in place.
class EngineAudioHarnessTest : public CarAudioTest {
 protected:
  template <typename T>
  T* Harness(bool twoSources) {
    engine::GameObject* object = engine::GameObject::Create("Harness");
    auto* first = object->AddComponent<engine::AudioSource>();
    // The second source sits on an object of its own. Without one the harness gets a null
    // otherSource.
    engine::AudioSource* second = twoSources ? engine::GameObject::Create("Other")->AddComponent<engine::AudioSource>()
                                             : nullptr;
    auto* harness = object->AddComponent<T>();
    harness->clips = clips;
    harness->OnCreate();
    harness->source.Reset(first);
    harness->otherSource.Reset(second);
    harness->maxPitch = 0.5f;
    first->SetClip(clips[0]);
    first->Play();
    return harness;
  }
  std::vector<std::shared_ptr<engine::AudioClip>> clips = {Clip(2.0f, "Band0"), Clip(2.0f, "Band1"),
                                                           Clip(2.0f, "Band2")};
};

TEST_F(EngineAudioHarnessTest, BandsFollowTheIntensityOneAFrame) {
  auto* h = Harness<EngineAudioTest2>(false);
  EXPECT_FLOAT_EQ(h->w, 1.0f / 3.0f);
  h->intensity = 0.9f;
  // An intensity of 0.9 belongs to band 2, but a frame moves one band at most, so band 1 is seen
  // on the way.
  Frames(1);
  EXPECT_EQ(h->band, 1);
  Frames(1);
  EXPECT_EQ(h->band, 2);
  EXPECT_EQ(h->source->Clip(), clips[2]);
  EXPECT_TRUE(h->source->IsPlaying());
  // Pitch climbs from 1 to 1.5 inside each band: 0.9 is 0.7 of the way through the top one, which
  // gives 1.35.
  EXPECT_NEAR(h->source->Pitch(), 0.5f * (0.9f - 2.0f / 3.0f) * 3.0f + 1.0f, 1e-5f);
  // Full intensity stays in the top band.
  h->intensity = 1.0f;
  // 1.0 * 3 is 3, one past the last band's index, so the band has to be held at 2.
  Frames(3);
  EXPECT_EQ(h->band, 2);
  h->intensity = 0.1f;
  Frames(3);
  EXPECT_EQ(h->band, 0);
  EXPECT_NEAR(h->source->Pitch(), 0.5f * 0.1f * 3.0f + 1.0f, 1e-5f);
}

TEST_F(EngineAudioHarnessTest, BandChangeKeepsThePlayTime) {
  auto* h = Harness<EngineAudioTest2>(false);
  Seconds(0.5f);
  const float before = h->source->Time();
  h->intensity = 0.5f;
  Frames(1);
  EXPECT_EQ(h->source->Clip(), clips[1]);
  // Had the new clip started from its beginning, the time would be near 0 instead of near 0.5. The
  // tolerance leaves room for the frame that passes in between.
  EXPECT_NEAR(h->source->Time(), before, 0.05f);
}

TEST_F(EngineAudioHarnessTest, TwoSourcesCrossFadeAtEachBandChange) {
  auto* h = Harness<EngineAudioTest>(true);
  // Both pointers are taken before the band change, because the harness then exchanges source and
  // otherSource.
  engine::AudioSource* first = h->source.Get();
  engine::AudioSource* second = h->otherSource.Get();
  h->intensity = 0.5f;
  Frames(1);
  // The second source takes the new band; the first fades out under it.
  EXPECT_EQ(h->source.Get(), second);
  EXPECT_EQ(second->Clip(), clips[1]);
  EXPECT_EQ(second->Volume(), 0.0f);
  EXPECT_EQ(first->Volume(), 1.0f);
  Seconds(1.0f);
  EXPECT_NEAR(second->Volume(), 0.5f, 0.05f);
  // The old source is still at full volume halfway through the two seconds, while the new one has
  // climbed to 0.5; its own fall comes in the second half.
  EXPECT_NEAR(first->Volume(), 1.0f, 0.05f);
  Seconds(1.1f);
  EXPECT_EQ(second->Volume(), 1.0f);
  EXPECT_EQ(first->Volume(), 0.0f);
}

TEST_F(EngineAudioHarnessTest, ReverseButtonSwitchesToTheSecondClip) {
  auto* h = Harness<EngineAudioTest2>(false);
  // Pointer positions count from the bottom of the screen, the buttons from its top.
  const engine::Vector2 onReverse(150.0f, static_cast<float>(engine::Screen::Height()) - 20.0f);
  engine::DebugGui::SetPointer(onReverse, true);
  Frames(1);
  // Press and release get a frame each, so that the button sees a whole click.
  engine::DebugGui::SetPointer(onReverse, false);
  Frames(1);
  EXPECT_EQ(h->source->Clip(), clips[1]);
  EXPECT_TRUE(h->source->IsPlaying());
}

TEST_F(EngineAudioHarnessTest, WithoutClipsDoesNothing) {
  // Built by hand, as the fixture's helper always supplies clips. An intensity of 0.7 would ask
  // for a higher band, yet with an empty list the band must stay 0 and nothing may play.
  engine::GameObject* object = engine::GameObject::Create("Harness");
  auto* source = object->AddComponent<engine::AudioSource>();
  auto* h = object->AddComponent<EngineAudioTest>();
  h->source.Reset(source);
  h->intensity = 0.7f;
  Frames(2);
  EXPECT_EQ(h->band, 0);
  EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
}  // namespace car_audio_test
