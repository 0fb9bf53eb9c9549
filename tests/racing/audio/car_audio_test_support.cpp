/*
 * Sets up sound tests that need no audio files or real driving. The fixture registers the types,
 * hooks the audio system into the world and fixes the sound options, so that volumes start from a
 * known scale. MakeMixerCar then builds a car object with a CarSounds child and wires each source
 * by hand, using silent clips from Clip.
 */
#include "car_audio_test_support.h"

#include "core/register_types.h"
#include "data/options.h"
#include "platform/audio/audio_system.h"
#include "platform/scene/world.h"
#include "racing/audio/register_types.h"
#include "racing/vehicle/car.h"
#include "racing/vehicle/register_types.h"

namespace car_audio_test {

std::shared_ptr<engine::AudioClip> Clip(float seconds, const std::string& name) {
  engine::PcmData pcm;
  pcm.channels = 1;
  pcm.frequency = 22050;
  // The sample count sets the length: 2.5 s becomes 55125 zero samples on the single channel.
  pcm.samples.assign(static_cast<size_t>(seconds * 22050.0f), 0);
  return std::make_shared<engine::AudioClip>(std::move(pcm), name);
}

void CarAudioTest::SetUp() {
  EngineTest::SetUp();
  race = std::make_unique<TestRaceSession>();
  RegisterCoreTypes();
  RegisterRacingVehicleTypes();
  RegisterRacingCarAudioTypes();
  engine::World::Get().AddSystem(&engine::AudioSystem::Get());
  Options::SetMute(false);
  Options::SetSoundVolume(1.0f);
}

void CarAudioTest::TearDown() {
  // The base fixture goes first, while the audio system is still running and registered. The
  // system is shared between tests, so it must be shut down and taken out of the world before the
  // next SetUp adds it again. The race member lives until the fixture itself is destroyed.
  EngineTest::TearDown();
  engine::AudioSystem::Get().Shutdown();
  engine::World::Get().RemoveSystem(&engine::AudioSystem::Get());
}

// Without a car, hub, dt and input stay null, so SetSpeed, which goes through dt, must not be
// called on the result.
MixerCar MakeMixerCar(bool withCar) {
  MixerCar m;
  m.car = engine::GameObject::Create("Car");
  if (withCar) {
    m.hub = m.car->AddComponent<Car>();
    m.dt = m.car->AddComponent<Drivetrain>();
    // Never steps: the speed stays as set.
    m.dt->SetEnabled(false);
    // Gives SetSpeed its scale: a factor of 0.5 sets velo to 20.
    m.dt->speedLimit = 40.0f;
    m.input = m.car->AddComponent<CarController>();
    m.dt->input.Reset(m.input);
  }
  engine::GameObject* soundsObject = engine::GameObject::Create("Sounds");
  soundsObject->transform().SetParent(&m.car->transform(), false);
  m.sounds = soundsObject->AddComponent<CarSounds>();
  CarSounds& s = *m.sounds;
  // One clip serves all five looping sources; the one-shots get clips of their own with different
  // lengths.
  const auto loop = Clip(1.0f, "Loop");
  s.engineSource.Reset(CarAudioTest::MakeSound<CarSoundSource>(soundsObject, "Engine", 1.0f, loop, true));
  s.engineIdleSource.Reset(CarAudioTest::MakeSound<CarSoundSource>(soundsObject, "Idle", 1.0f, loop, true));
  s.brakeSource.Reset(CarAudioTest::MakeSound<CarSoundSource>(soundsObject, "Brake", 1.0f, loop, true));
  s.skidSource.Reset(CarAudioTest::MakeSound<CarSoundSource>(soundsObject, "Skid", 1.0f, loop, true));
  s.crashHighSource.Reset(
      CarAudioTest::MakeSound<CarSoundSource>(soundsObject, "CrashHigh", 1.0f, Clip(0.6f, "High"), false));
  s.crashLowSource.Reset(
      CarAudioTest::MakeSound<CarSoundSource>(soundsObject, "CrashLow", 1.0f, Clip(0.8f, "Low"), false));
  engine::GameObject* nitroObject = engine::GameObject::Create("Nitro");
  nitroObject->transform().SetParent(&soundsObject->transform(), false);
  m.nitro = nitroObject->AddComponent<CarNitroSoundSource>();
  m.nitro->start.Reset(CarAudioTest::MakeSound<CarSoundFadingSource>(nitroObject, "Start", 1.0f, Clip(2.5f), false));
  m.nitro->idle.Reset(CarAudioTest::MakeSound<CarSoundFadingSource>(nitroObject, "Loop", 1.0f, loop, true));
  m.nitro->end.Reset(CarAudioTest::MakeSound<CarSoundFadingSource>(nitroObject, "End", 1.0f, Clip(1.2f), false));
  s.nitroSource.Reset(m.nitro);
  return m;
}

}  // namespace car_audio_test
