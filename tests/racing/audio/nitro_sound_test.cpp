#include <vector>

#include "car_audio_test_support.h"
#include "racing/audio/register_types.h"
#include "racing/vehicle/car.h"
#include "support/log_capture.h"

namespace car_audio_test {
namespace {

// A burst of 2.5 s fading in over 0.1 s, a loop fading in over 1 s and a tail over 0.1 s; every
// part fades out over 0.5 s.
class NitroSoundTest : public CarAudioTest {
 protected:
  void SetUp() override {
    CarAudioTest::SetUp();
    car = MakeMixerCar();
    n = car.nitro;
    n->start->fadeInTime = 0.1f;
    n->idle->fadeInTime = 1.0f;
    n->end->fadeInTime = 0.1f;
    for (CarSoundFadingSource* part : {n->start.Get(), n->idle.Get(), n->end.Get()}) part->fadeOutTime = 0.5f;
    Frames(1);
  }
  MixerCar car;
  CarNitroSoundSource* n = nullptr;
};

TEST_F(NitroSoundTest, BurstThenLoopCrossFade) {
  n->StartNitro();
  EXPECT_TRUE(n->start->IsPlaying());
  EXPECT_EQ(n->start->Volume(), 0.0f);
  Seconds(0.05f);
  EXPECT_GT(n->start->Volume(), 0.3f);
  EXPECT_LT(n->start->Volume(), 0.7f);
  Seconds(0.1f);
  EXPECT_FLOAT_EQ(n->start->Volume(), 1.0f);
  EXPECT_EQ(n->start->state, CarSoundFadingSource::State::Ready);
  EXPECT_FALSE(n->start->Enabled());
  // The loop comes in 1.5 s before the burst's end.
  Seconds(0.8f);
  EXPECT_FALSE(n->idle->IsPlaying());
  Seconds(0.1f);
  EXPECT_TRUE(n->idle->IsPlaying());
  EXPECT_EQ(n->idle->state, CarSoundFadingSource::State::FadingIn);
  Seconds(0.5f);
  EXPECT_NEAR(n->idle->Volume(), 0.55f, 0.05f);
  EXPECT_FLOAT_EQ(n->start->Volume(), 1.0f);
  // The burst fades out from 0.5 s before its end, by when the loop is at full.
  Seconds(0.5f);
  EXPECT_EQ(n->start->state, CarSoundFadingSource::State::FadingOut);
  EXPECT_LT(n->start->Volume(), 1.0f);
  EXPECT_FLOAT_EQ(n->idle->Volume(), 1.0f);
  EXPECT_EQ(n->idle->state, CarSoundFadingSource::State::Ready);
  Seconds(0.6f);
  EXPECT_FALSE(n->start->IsPlaying());
  EXPECT_TRUE(n->idle->IsPlaying());
  EXPECT_FLOAT_EQ(n->idle->Volume(), 1.0f);
  EXPECT_FALSE(n->end->IsPlaying());
}

TEST_F(NitroSoundTest, StopDuringBurstLeavesNoLoop) {
  n->StartNitro();
  Seconds(0.2f);
  n->StopNitro();
  EXPECT_EQ(n->start->state, CarSoundFadingSource::State::FadingOut);
  EXPECT_TRUE(n->end->IsPlaying());
  EXPECT_EQ(n->end->state, CarSoundFadingSource::State::FadingIn);
  Seconds(0.6f);
  EXPECT_FALSE(n->start->IsPlaying());
  Seconds(3.0f);
  EXPECT_FALSE(n->idle->IsPlaying());
  EXPECT_FALSE(n->IsInvoking());
}

TEST_F(NitroSoundTest, StopDuringLoopFadesItOutASecondLater) {
  n->StartNitro();
  Seconds(3.0f);
  ASSERT_TRUE(n->idle->IsPlaying());
  ASSERT_FALSE(n->start->IsPlaying());
  n->StopNitro();
  EXPECT_TRUE(n->end->IsPlaying());
  Seconds(0.9f);
  EXPECT_TRUE(n->idle->IsPlaying());
  EXPECT_FLOAT_EQ(n->idle->Volume(), 1.0f);
  Seconds(0.3f);
  EXPECT_EQ(n->idle->state, CarSoundFadingSource::State::FadingOut);
  Seconds(0.5f);
  EXPECT_FALSE(n->idle->IsPlaying());
}

TEST_F(NitroSoundTest, RestartBeginsAgainWithTheBurst) {
  n->StartNitro();
  Seconds(3.0f);
  n->StopNitro();
  Seconds(0.3f);
  n->StartNitro();
  EXPECT_EQ(n->start->state, CarSoundFadingSource::State::FadingIn);
  EXPECT_EQ(n->idle->Volume(), 0.0f);
  // The loop's pending fade-out was cancelled with the stop's other steps.
  Seconds(0.9f);
  EXPECT_NE(n->idle->state, CarSoundFadingSource::State::FadingOut);
  Seconds(0.2f);
  EXPECT_EQ(n->idle->state, CarSoundFadingSource::State::FadingIn);
}

// A burst shorter than the cross-fade lead, or none at all, runs the steps at once.
TEST_F(NitroSoundTest, ShortOrMissingBurstNeverSchedulesInThePast) {
  struct Case {
    float burstLength;
  };
  for (const Case& c : std::vector<Case>{{1.0f}, {0.2f}, {0.0f}}) {
    testing_support::LogCapture log;
    n->start->source->SetClip(c.burstLength > 0.0f ? Clip(c.burstLength) : nullptr);
    n->StartNitro();
    Frames(2);
    EXPECT_TRUE(n->idle->IsPlaying()) << c.burstLength;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << c.burstLength;
    n->StopNitro();
    Seconds(2.0f);
  }
}

TEST_F(NitroSoundTest, ZeroFadeTimesAreInstant) {
  n->start->fadeInTime = 0.0f;
  n->start->fadeOutTime = 0.0f;
  n->StartNitro();
  Frames(1);
  EXPECT_FLOAT_EQ(n->start->Volume(), 1.0f);
  n->start->FadeStop();
  Frames(1);
  EXPECT_EQ(n->start->Volume(), 0.0f);
  EXPECT_FALSE(n->start->IsPlaying());
}

// A fade starts from the output volume read back and scaled once more by the setting.
TEST_F(NitroSoundTest, FadeOutStartsFromTheCurrentOutput) {
  n->idle->source->SetVolume(0.8f);
  n->idle->Play();
  n->idle->FadeStop();
  EXPECT_FLOAT_EQ(n->idle->fadeStartVolume, 0.8f);
  Seconds(0.25f);
  EXPECT_NEAR(n->idle->Volume(), 0.4f, 0.03f);
}

TEST_F(NitroSoundTest, PauseHoldsTheParts) {
  n->StartNitro();
  Seconds(1.2f);
  n->Pause();
  EXPECT_FALSE(n->start->IsPlaying());
  EXPECT_FALSE(n->idle->IsPlaying());
  n->Resume();
  EXPECT_TRUE(n->start->IsPlaying());
  EXPECT_TRUE(n->idle->IsPlaying());
  EXPECT_FALSE(n->end->IsPlaying());
}

TEST_F(NitroSoundTest, TheCarsNitroEventsReachItsNitroSound) {
  car.hub->nitroStarted.Raise();
  EXPECT_TRUE(n->start->IsPlaying());
  car.hub->nitroStopped.Raise();
  EXPECT_TRUE(n->end->IsPlaying());
}

}  // namespace
}  // namespace car_audio_test
