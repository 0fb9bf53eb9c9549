/*
 * Checks how loud, how high and when a car's sounds play, by feeding a test car speeds, pedals,
 * slips and impacts and reading its sound sources back. The first tests take a single source and
 * cover the scaling of its volume and its pause and resume. The rest take the whole mixer, which
 * follows speed and pedals frame by frame and receives skids, crashes and the race's pause as
 * events. Pedals, speed and slip are written first and a frame is run before the volumes are read.
 * Crash and scrape calls are read back at once, with no frame between.
 */
#include <cmath>
#include <vector>

#include "car_audio_test_support.h"
#include "core/extensions/event_extensions.h"
#include "data/options.h"
#include "platform/physics/collision.h"
#include "racing/audio/register_types.h"
#include "racing/vehicle/car.h"
#include "support/log_capture.h"

namespace car_audio_test {
namespace {

using engine::Vector3;

using CarSoundSourceTest = CarAudioTest;

// Every volume is the authored one times the mixer's times the player's sound volume.
TEST_F(CarSoundSourceTest, VolumeIsScaledByAuthoredVolumeAndSoundSetting) {
  // The expected volume is the plain product, as in 0.8 * 0.5 * 0.5 = 0.2. The last two rows leave
  // the range on purpose: a value of 2 is held at 1 and a value of -1 at 0.
  struct Case {
    float authored, value, setting, expected;
  };
  const std::vector<Case> cases = {
      {1.0f, 1.0f, 1.0f, 1.0f},  {0.5f, 1.0f, 1.0f, 0.5f},  {0.8f, 0.5f, 0.5f, 0.2f},
      {0.6f, 0.5f, 0.0f, 0.0f},  {1.0f, 2.0f, 1.0f, 1.0f},  {1.0f, -1.0f, 1.0f, 0.0f},
  };
  for (const Case& c : cases) {
    Options::SetSoundVolume(c.setting);
    auto* sound = MakeSound<CarSoundSource>(nullptr, "Sound", c.authored, Clip(1.0f), true);
    // The base must be the authored volume alone, even when the sound is made while the setting is
    // 0.5 or 0.
    EXPECT_FLOAT_EQ(sound->baseVolume, c.authored);
    sound->SetVolume(c.value);
    EXPECT_NEAR(sound->Volume(), c.expected, 1e-6f) << c.authored << " " << c.value << " " << c.setting;
  }
}

TEST_F(CarSoundSourceTest, MutedSettingSilencesEverySound) {
  auto* sound = MakeSound<CarSoundSource>(nullptr, "Sound", 1.0f, Clip(1.0f), true);
  // Muting comes after the sound is made but before SetVolume, so a full volume asked for while
  // muted must still come out as exactly 0.
  Options::SetMute(true);
  sound->SetVolume(1.0f);
  EXPECT_EQ(sound->Volume(), 0.0f);
}

TEST_F(CarSoundSourceTest, ResumeRestartsOnlyWhatWasPlaying) {
  auto* playing = MakeSound<CarSoundSource>(nullptr, "Playing", 1.0f, Clip(1.0f), true);
  auto* silent = MakeSound<CarSoundSource>(nullptr, "Silent", 1.0f, Clip(1.0f), true);
  playing->Play();
  Frames(2);
  playing->Pause();
  // Pausing a sound that is not playing leaves isPaused false, so the later Resume has nothing to
  // restart. Were the flag set here, a resume would start sounds that had been silent before the
  // pause.
  silent->Pause();
  EXPECT_TRUE(playing->isPaused);
  EXPECT_FALSE(silent->isPaused);
  EXPECT_FALSE(playing->IsPlaying());
  playing->Resume();
  silent->Resume();
  EXPECT_TRUE(playing->IsPlaying());
  EXPECT_FALSE(silent->IsPlaying());
  EXPECT_FALSE(playing->isPaused);
}

using CarSoundsTest = CarAudioTest;

// Engine and idle loops, brake: volumes and pitches at chosen speeds and pedals.
TEST_F(CarSoundsTest, MixerFollowsSpeedAndPedals) {
  // With g the shaped speed, the rows fit engine = g * (0.2 + throttle - brake), idle = g * (1 -
  // throttle + brake) and brake = 0.1 * g * brake, each held in 0..1. Braking backwards at half
  // speed has g = 0.375: the engine comes to -0.3 and is held at 0, the idle loop is 2 * 0.375 =
  // 0.75 and the brake 0.0375.
  struct Case {
    float speed, throttle, brake;
    float engine, enginePitch, idle, idlePitch, brakeVolume;
  };
  // Pitch is (g + 0.6) / 1.3 for both loops while their pitch factors are left alone. At
  // standstill g is 0.25 and not 0, which gives about 0.654.
  const float p025 = (0.25f + 0.6f) / 1.3f;
  const std::vector<Case> cases = {
      // Standstill, full throttle: the engine loop at 0.2 * 0.25 + 0.25.
      {0.0f, 1.0f, 0.0f, 0.3f, p025, 0.0f, p025, 0.0f},
      // Three quarters of the top speed: g = 0.4375.
      {0.75f, 1.0f, 0.0f, 0.525f, (0.4375f + 0.6f) / 1.3f, 0.0f, (0.4375f + 0.6f) / 1.3f, 0.0f},
      // Top speed: g = 1, the engine loop clamps.
      {1.0f, 1.0f, 0.0f, 1.0f, 1.6f / 1.3f, 0.0f, 1.6f / 1.3f, 0.0f},
      // Braking swaps the loops.
      {1.0f, 1.0f, 1.0f, 0.2f, 1.6f / 1.3f, 1.0f, 1.6f / 1.3f, 0.1f},
      // Rolling without pedals at half speed: g = 0.375.
      {0.5f, 0.0f, 0.0f, 0.075f, 0.975f / 1.3f, 0.375f, 0.975f / 1.3f, 0.0f},
      // Backwards, braking: the speed's sign does not matter.
      {-0.5f, 0.0f, 1.0f, 0.0f, 0.975f / 1.3f, 0.75f, 0.975f / 1.3f, 0.0375f},
      // Beyond the top speed under nitro: g = 1.45.
      {1.2f, 1.0f, 0.0f, 1.0f, 2.05f / 1.3f, 0.0f, 2.05f / 1.3f, 0.0f},
  };
  // One car serves all the rows, since these volumes and pitches depend on the current speed and
  // pedals and not on the row before.
  MixerCar m = MakeMixerCar();
  for (const Case& c : cases) {
    m.SetSpeed(c.speed);
    m.input->throttle = c.throttle;
    m.input->brake = c.brake;
    Frames(1);
    const CarSounds& s = *m.sounds;
    EXPECT_NEAR(s.engineSource->Volume(), c.engine, 1e-5f) << c.speed << " " << c.throttle << " " << c.brake;
    EXPECT_NEAR(s.engineSource->Pitch(), c.enginePitch, 1e-5f) << c.speed;
    EXPECT_NEAR(s.engineIdleSource->Volume(), c.idle, 1e-5f) << c.speed << " " << c.throttle << " " << c.brake;
    EXPECT_NEAR(s.engineIdleSource->Pitch(), c.idlePitch, 1e-5f) << c.speed;
    EXPECT_NEAR(s.brakeSource->Volume(), c.brakeVolume, 1e-5f) << c.speed << " " << c.brake;
  }
}

TEST_F(CarSoundsTest, PitchFactorsShapeEachLoop) {
  MixerCar m = MakeMixerCar();
  m.sounds->engineThrottlePitchFactor = 2.0f;
  m.sounds->engineNoThrottlePitchFactor = 0.5f;
  m.SetSpeed(1.0f);
  Frames(1);
  // Each factor scales g before the 0.6 is added. At top speed g = 1, so the engine loop has 1 * 2
  // + 0.6 = 2.6 and the idle loop 1 * 0.5 + 0.6 = 1.1 over the common 1.3.
  EXPECT_NEAR(m.sounds->engineSource->Pitch(), 2.6f / 1.3f, 1e-5f);
  EXPECT_NEAR(m.sounds->engineIdleSource->Pitch(), 1.1f / 1.3f, 1e-5f);
}

TEST_F(CarSoundsTest, SoundSettingScalesTheMixer) {
  MixerCar m = MakeMixerCar();
  m.input->throttle = 1.0f;
  // The setting is changed on a car that already exists, and one frame must be enough to pick it
  // up: 0.3 * 0.5 = 0.15, then 0.3 again.
  Options::SetSoundVolume(0.5f);
  Frames(1);
  EXPECT_NEAR(m.sounds->engineSource->Volume(), 0.15f, 1e-5f);
  Options::SetSoundVolume(1.0f);
  Frames(1);
  EXPECT_NEAR(m.sounds->engineSource->Volume(), 0.3f, 1e-5f);
}

// The skid feed is the slip of the car's motion from its heading, 0..1.
TEST_F(CarSoundsTest, SkidVolumeFromSlip) {
  struct Case {
    float slip, skidVolume;
  };
  // Slip up to 0.2 is silent and the rest is stretched over 0..1, so 0.6 gives (0.6 - 0.2) / 0.8 =
  // 0.5. At top speed the shaped speed is 1 and leaves that value unchanged.
  const std::vector<Case> cases = {{0.0f, 0.0f}, {0.2f, 0.0f}, {0.1f, 0.0f}, {0.6f, 0.5f}, {1.0f, 1.0f}};
  MixerCar m = MakeMixerCar();
  m.SetSpeed(1.0f);
  for (const Case& c : cases) {
    // As the vehicle model feeds it.
    m.hub->skidding.Raise(c.slip);
    Frames(1);
    EXPECT_NEAR(m.sounds->skidVolume, c.skidVolume, 1e-6f) << c.slip;
    EXPECT_NEAR(m.sounds->skidSource->Volume(), c.skidVolume, 1e-6f) << c.slip;
  }
  // At standstill the shaped speed is a quarter.
  m.SetSpeed(0.0f);
  // The slip of 0.6 is worth 0.5 as above, and the shaped speed of 0.25 brings it down to 0.125.
  m.hub->skidding.Raise(0.6f);
  Frames(1);
  EXPECT_NEAR(m.sounds->skidSource->Volume(), 0.125f, 1e-6f);
}

TEST_F(CarSoundsTest, SkidLoopAtOnceEnginesTwoSecondsLater) {
  MixerCar m = MakeMixerCar();
  Frames(1);
  EXPECT_TRUE(m.sounds->skidSource->IsPlaying());
  EXPECT_FALSE(m.sounds->engineSource->IsPlaying());
  // The checks stand about 0.1 s on either side of the two-second start, so the length of a single
  // frame cannot decide the result.
  Seconds(1.9f);
  EXPECT_FALSE(m.sounds->engineSource->IsPlaying());
  EXPECT_FALSE(m.sounds->engineIdleSource->IsPlaying());
  Seconds(0.2f);
  EXPECT_TRUE(m.sounds->engineSource->IsPlaying());
  EXPECT_TRUE(m.sounds->engineIdleSource->IsPlaying());
  // Nothing starts the brake sound.
  EXPECT_FALSE(m.sounds->brakeSource->IsPlaying());
}

TEST_F(CarSoundsTest, MixerWithoutCarShutsDownButStillStartsItsLoops) {
  // Declared ahead of the car, so that a warning logged while the car is being built is captured
  // too.
  testing_support::LogCapture log;
  MixerCar m = MakeMixerCar(false);
  Frames(1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[CarAudio] No car, shutting down"));
  EXPECT_FALSE(m.sounds->Enabled());
  EXPECT_TRUE(m.sounds->skidSource->IsPlaying());
  // The mixer is disabled by now, so the delayed start of the engine loop must not depend on its
  // being enabled.
  Seconds(2.1f);
  EXPECT_TRUE(m.sounds->engineSource->IsPlaying());
}

TEST_F(CarSoundsTest, TakesTheNewDriverAfterAHandOver) {
  MixerCar m = MakeMixerCar();
  m.input->throttle = 1.0f;
  Frames(1);
  // The old controller goes away with its throttle still at 1. The drivetrain is then pointed at
  // the new one, and the mixer has to pick that up by itself within a frame.
  engine::Destroy(m.input);
  auto* next = m.car->AddComponent<CarController>();
  m.dt->input.Reset(next);
  next->throttle = 0.0f;
  next->brake = 1.0f;
  Frames(1);
  EXPECT_EQ(m.sounds->carController.Get(), next);
  // At standstill with the brake down and no throttle the idle loop is 0.25 * 2 = 0.5. The old
  // driver's full throttle would have given 0.
  EXPECT_NEAR(m.sounds->engineIdleSource->Volume(), 0.5f, 1e-5f);
}

// Builds a collision with a single contact at the origin, leaving the contact's two pointers null.
// The relative velocity and the normal are all that these tests vary.
engine::Collision Impact(const Vector3& relativeVelocity, const Vector3& normal) {
  engine::Collision collision;
  collision.relativeVelocity = relativeVelocity;
  collision.contacts.push_back({Vector3(0.0f), normal, nullptr, nullptr});
  return collision;
}

// Loudness = speed / 10 times how head-on the impact is; above 0.9 the high crash sound.
TEST_F(CarSoundsTest, CrashSoundByImpact) {
  struct Case {
    Vector3 velocity, normal;
    float loudness;
    bool high;
  };
  // The sine of 60 degrees. The glancing row has a speed of sqrt(300 + 100) = 20, and its head-on
  // share is 10 / 20 = 0.5. Speed / 10 is held at 1 before that share is applied, which gives 0.5;
  // holding the product instead would give 1.
  const float s60 = std::sqrt(3.0f) / 2.0f;
  const std::vector<Case> cases = {
      {Vector3(0, 0, -10), Vector3(0, 0, 1), 1.0f, true},
      {Vector3(0, 0, -30), Vector3(0, 0, 1), 1.0f, true},
      {Vector3(0, 0, -5), Vector3(0, 0, 1), 0.5f, false},
      {Vector3(0, 0, -8.9f), Vector3(0, 0, 1), 0.89f, false},
      // Glancing at 60 degrees from the normal: half as loud.
      {Vector3(20 * s60, 0, -10), Vector3(0, 0, 1), 0.5f, false},
      {Vector3(0, 0, 0), Vector3(0, 0, 1), 0.0f, false},
      {Vector3(10, 0, 0), Vector3(0, 0, 1), 0.0f, false},
  };
  for (const Case& c : cases) {
    // A new car for each row, because a crash sound still playing from the row before would send
    // this crash to the other source.
    MixerCar m = MakeMixerCar();
    m.sounds->Crash(Impact(c.velocity, c.normal));
    EXPECT_NEAR(m.sounds->volumeFactor, c.loudness, 1e-5f);
    CarSoundSource& used = c.high ? *m.sounds->crashHighSource : *m.sounds->crashLowSource;
    CarSoundSource& other = c.high ? *m.sounds->crashLowSource : *m.sounds->crashHighSource;
    // The chosen source plays even at a loudness of 0, as in the rows with no speed and with
    // purely sideways motion.
    EXPECT_TRUE(used.IsPlaying()) << c.loudness;
    EXPECT_FALSE(other.IsPlaying()) << c.loudness;
    EXPECT_NEAR(used.Volume(), c.loudness, 1e-5f);
    engine::Destroy(m.car);
    Frames(1);
  }
}

TEST_F(CarSoundsTest, CrashesInARowShareTheTwoSounds) {
  // A crash first asks for the sound that suits its loudness, falls back on the other one if that
  // is busy, and is dropped if both are.
  MixerCar m = MakeMixerCar();
  const engine::Collision strong = Impact(Vector3(0, 0, -20), Vector3(0, 0, 1));
  m.hub->crashed.Raise(strong);
  EXPECT_TRUE(m.sounds->crashHighSource->IsPlaying());
  EXPECT_FALSE(m.sounds->crashLowSource->IsPlaying());
  Frames(3);
  // The high sound still plays: the low one takes the second, at full loudness.
  m.hub->crashed.Raise(strong);
  EXPECT_TRUE(m.sounds->crashLowSource->IsPlaying());
  EXPECT_NEAR(m.sounds->crashLowSource->Volume(), 1.0f, 1e-6f);
  // Both busy: a third is dropped, and does not turn the low one down.
  m.hub->crashed.Raise(Impact(Vector3(0, 0, -3), Vector3(0, 0, 1)));
  // The dropped crash has a loudness of 0.3, which would show here if the volume were set before
  // checking that the source is free.
  EXPECT_NEAR(m.sounds->crashLowSource->Volume(), 1.0f, 1e-6f);
  // Once the high one has ended it is free again.
  Seconds(0.7f);
  EXPECT_FALSE(m.sounds->crashHighSource->IsPlaying());
  m.hub->crashed.Raise(strong);
  EXPECT_TRUE(m.sounds->crashHighSource->IsPlaying());
}

TEST_F(CarSoundsTest, ScrapeNoiseVolume) {
  MixerCar m = MakeMixerCar();
  // Sliding along the surface at 10 with a factor of 20: half.
  EXPECT_NEAR(m.sounds->SetScrapeNoiseVolume(Impact(Vector3(10, 0, 0), Vector3(0, 0, 1)), 20.0f), 0.5f, 1e-5f);
  // Straight into it: nothing.
  EXPECT_NEAR(m.sounds->SetScrapeNoiseVolume(Impact(Vector3(0, 0, -10), Vector3(0, 0, 1)), 20.0f), 0.0f, 1e-5f);
  // A factor of 0 must give exactly 0, where a plain division by it would give infinity.
  EXPECT_EQ(m.sounds->SetScrapeNoiseVolume(Impact(Vector3(10, 0, 0), Vector3(0, 0, 1)), 0.0f), 0.0f);
}

// The race's pause holds every car sound; resuming restarts only those that were playing.
TEST_F(CarSoundsTest, PauseAndResumeFollowTheRace) {
  MixerCar m = MakeMixerCar();
  // The engine loops start two seconds in, so the wait has to pass that point for the pause to
  // find them playing.
  Seconds(2.1f);
  CarSounds& s = *m.sounds;
  s.StartNitro();
  Frames(2);
  // These are preconditions, so they stop the test at once: without sounds playing and one known
  // to be silent, the checks after the pause would prove nothing.
  ASSERT_TRUE(s.engineSource->IsPlaying());
  ASSERT_TRUE(s.skidSource->IsPlaying());
  ASSERT_TRUE(m.nitro->start->IsPlaying());
  ASSERT_FALSE(s.crashHighSource->IsPlaying());

  engine::Fire(race->paused);
  for (CarSoundSource* source : std::vector<CarSoundSource*>{s.engineSource.Get(), s.engineIdleSource.Get(),
                                                             s.skidSource.Get(), m.nitro->start.Get()}) {
    EXPECT_FALSE(source->IsPlaying()) << source->gameObject().Name();
    EXPECT_TRUE(source->isPaused) << source->gameObject().Name();
  }
  // Sources that were silent at the pause must not be marked, or the resume below would start
  // them.
  EXPECT_FALSE(s.brakeSource->isPaused);
  EXPECT_FALSE(s.crashHighSource->isPaused);
  EXPECT_FALSE(m.nitro->idle->isPaused);

  engine::Fire(race->resumed);
  for (CarSoundSource* source : std::vector<CarSoundSource*>{s.engineSource.Get(), s.engineIdleSource.Get(),
                                                             s.skidSource.Get(), m.nitro->start.Get()}) {
    EXPECT_TRUE(source->IsPlaying()) << source->gameObject().Name();
  }
  EXPECT_FALSE(s.brakeSource->IsPlaying());
  EXPECT_FALSE(s.crashHighSource->IsPlaying());
  EXPECT_FALSE(s.crashLowSource->IsPlaying());
  EXPECT_FALSE(m.nitro->idle->IsPlaying());
  EXPECT_FALSE(m.nitro->end->IsPlaying());
}

TEST_F(CarSoundsTest, DestroyedMixerLeavesTheRaceEvents) {
  MixerCar m = MakeMixerCar();
  Frames(1);
  engine::Destroy(m.car);
  Frames(1);
  // Both events are fired with the mixer gone. A handler left behind would run on a destroyed
  // object, so reaching the end is the whole check.
  engine::Fire(race->paused);
  engine::Fire(race->resumed);
  SUCCEED();
}

}  // namespace
}  // namespace car_audio_test
