#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/game_object.h"
#include "racing/audio/car_nitro_sound_source.h"
#include "racing/audio/car_sound_source.h"
#include "racing/audio/car_sounds.h"
#include "racing/session/test_race_session.h"
#include "racing/vehicle/car_controller.h"
#include "racing/vehicle/drivetrain.h"
#include "support/engine_fixture.h"

namespace car_audio_test {

// A silent clip of `seconds` (the null sound device plays it on its own clock).
std::shared_ptr<engine::AudioClip> Clip(float seconds, const std::string& name = "Test");

// The audio system without a device takes part in every frame; the sound volume is 1.
class CarAudioTest : public testing_support::EngineTest {
 public:
  // A sound on its own object: an audio source at `volume` playing `clip`, wrapped by T.
  template <typename T>
  static T* MakeSound(engine::GameObject* parent, const std::string& name, float volume,
                      std::shared_ptr<engine::AudioClip> clip, bool loop) {
    engine::GameObject* object = engine::GameObject::Create(name);
    if (parent) object->transform().SetParent(&parent->transform(), false);
    auto* source = object->AddComponent<engine::AudioSource>();
    source->SetVolume(volume);
    source->SetClip(std::move(clip));
    source->SetLoop(loop);
    return object->AddComponent<T>();
  }

 protected:
  void SetUp() override;
  void TearDown() override;

  // The race whose pause and resume the car sounds follow.
  std::unique_ptr<TestRaceSession> race;
};

// A car stand-in: a vehicle model that does not drive (its speed is set by hand), a driver
// whose pedals are set by hand, and the mixer on a child with every source at volume 1.
struct MixerCar {
  engine::GameObject* car = nullptr;
  // The hub whose events the mixer follows.
  Car* hub = nullptr;
  Drivetrain* dt = nullptr;
  CarController* input = nullptr;
  CarSounds* sounds = nullptr;
  CarNitroSoundSource* nitro = nullptr;

  // `speedFactor`: speed over the top speed.
  void SetSpeed(float speedFactor) { dt->velo = speedFactor * dt->speedLimit; }
};
MixerCar MakeMixerCar(bool withCar = true);

}  // namespace car_audio_test
