#pragma once
#include "platform/physics/collision.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"
#include "racing/audio/car_nitro_sound_source.h"
#include "racing/audio/car_sound_source.h"

class Car;
class CarController;
class Drivetrain;

// The sound mixer of one car, on a child of the car: engine and idle loops following the speed
// and pedals, the skid loop, brake, crashes by impact strength and the nitro sequence. Pauses
// and resumes with the race.
class CarSounds : public engine::Behaviour {
 public:
  static void DeclareType();

  engine::Ref<CarSoundSource> engineSource;
  float engineThrottlePitchFactor = 1.0f;
  engine::Ref<CarSoundSource> engineIdleSource;
  float engineNoThrottlePitchFactor = 1.0f;
  engine::Ref<CarSoundSource> brakeSource;
  engine::Ref<CarSoundSource> skidSource;
  float skidVolume = 0.0f;
  engine::Ref<CarSoundSource> crashHighSource;
  engine::Ref<CarSoundSource> crashLowSource;
  // Loudness of the last crash.
  float volumeFactor = 0.0f;
  engine::Ref<Drivetrain> drivetrain;
  engine::Ref<CarController> carController;
  engine::Ref<CarNitroSoundSource> nitroSource;
  // The car.
  engine::Ref<engine::GameObject> parent;

  // The mixer of the car `car`: on the car or one of its children; none without one.
  static CarSounds* Of(engine::GameObject& car);

  void OnCreate() override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;

  void StartEngine();
  // The skid feed: silent up to 0.2, full at 1.
  void SetSkidVolume(float v);
  void Crash(const engine::Collision& collision);
  void StartNitro();
  void StopNitro();
  void Paused();
  void Resumed();
  void Scrape(const engine::Collision& collision) {}
  void StopScrape() {}
  float SetScrapeNoiseVolume(const engine::Collision& collision, float factor) const;

 private:
  bool subscribed = false;
};
