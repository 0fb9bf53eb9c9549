/*
 * Turns a car's speed, pedals, skids, impacts and nitro into volumes, pitches and plays of its
 * sound sources. Creation subscribes to the car's events, while Start looks up the drivetrain and
 * controller on the parent and subscribes to the race's pause and resume. Update then mixes the
 * loops each frame. A skid event just stores a level for the next Update to apply, whereas crash
 * and nitro events act at once.
 */
#include "racing/audio/car_sounds.h"

#include <cmath>

#include "core/extensions/script_extensions.h"
#include "platform/base/log.h"
#include "platform/math/vector_math.h"
#include "platform/reflect/type_registry.h"
#include "racing/session/race_session.h"
#include "racing/vehicle/car.h"
#include "racing/vehicle/car_controller.h"
#include "racing/vehicle/drivetrain.h"

namespace math = engine::math;

CarSounds* CarSounds::Of(engine::GameObject& car) { return car.GetComponentInChildren<CarSounds>(true); }

void CarSounds::OnCreate() {
  Car* car = gameObject().GetComponentInParent<Car>();
  if (!car) return;
  car->crashed.Add(this, &CarSounds::Crash);
  car->nitroStarted.Add(this, &CarSounds::StartNitro);
  car->nitroStopped.Add(this, &CarSounds::StopNitro);
  car->skidding.Add(this, &CarSounds::SetSkidVolume);
}

void CarSounds::Start() {
  engine::Transform* up = transform().Parent();
  parent.Reset(up ? &up->gameObject() : nullptr);
  if (parent) {
    drivetrain.Reset(parent->GetComponent<Drivetrain>());
    carController.Reset(parent->GetComponent<CarController>());
  }
  if (!drivetrain) {
    engine::Log::Warning("[CarAudio] No car, shutting down");
    SetEnabled(false);
  }
  skidVolume = 0.0f;
  // Started once here; skidding afterwards changes only its volume.
  if (skidSource) skidSource->Play();
  ScriptExtensions::Invoke(this, &CarSounds::StartEngine, 2.0f);
  if (RaceSession* race = RaceSession::Current()) {
    race->resumed.Add(this, &CarSounds::Resumed);
    race->paused.Add(this, &CarSounds::Paused);
  }
  subscribed = true;
}

void CarSounds::OnDestroy() {
  // A mixer destroyed before its Start ran has no race subscriptions to take back.
  if (!subscribed) return;
  if (RaceSession* race = RaceSession::Current()) {
    race->resumed.Remove(this, &CarSounds::Resumed);
    race->paused.Remove(this, &CarSounds::Paused);
  }
  subscribed = false;
}

void CarSounds::StartEngine() {
  if (engineSource) engineSource->Play();
  if (engineIdleSource) engineIdleSource->Play();
}

void CarSounds::Update() {
  if (!drivetrain) return;
  // The finish hands the car to another driver.
  if (!carController) {
    // The drivetrain's input is the controller in charge; the component on the car is the fallback
    // when none is set.
    CarController* current = drivetrain->input.Get();
    if (!current && parent) current = parent->GetComponent<CarController>();
    carController.Reset(current);
  }
  // A negative factor sounds like a positive one. Both branches of the curve below give 0.25 at r
  // = 0.75, so they join without a jump; g goes from 0.25 at rest through 0.4375 there to 1 at r =
  // 1.
  const float r = std::fabs(drivetrain->GetVeloFactor());
  // Slow rise to 0.75 of the top speed, steep above it.
  const float g = std::fabs(r <= 0.75f ? r / 3.0f : 3.0f * r - 2.0f) * 0.75f + 0.25f;
  // Without a controller both pedals read 0, which leaves the idle loop the louder of the two.
  const float t = carController ? carController->throttle : 0.0f;
  const float b = carController ? carController->brake : 0.0f;
  if (brakeSource) brakeSource->SetVolume(math::Clamp01(g * b * 0.1f));
  if (engineSource) {
    // At g = 1, full throttle gives 1.2, clamped to 1, with the idle loop at 0; released pedals
    // give 0.2 against 1. Full braking makes this sum negative, and the clamp turns it into
    // silence.
    engineSource->SetVolume(math::Clamp01(0.2f * g + g * (t - b)));
    // With a pitch factor of 1 the pitch runs from about 0.65 at g = 0.25 to about 1.23 at g = 1.
    engineSource->SetPitch((g * engineThrottlePitchFactor + 0.6f) / 1.3f);
  }
  if (engineIdleSource) {
    engineIdleSource->SetVolume(math::Clamp01(g * (1.0f - (t - b))));
    engineIdleSource->SetPitch((g * engineNoThrottlePitchFactor + 0.6f) / 1.3f);
  }
  if (skidSource) skidSource->SetVolume(g * skidVolume);
}

// The range above the dead zone is stretched to start from 0, so 0.6 becomes 0.5. Larger input is
// not limited here; SetVolume clamps the final product.
void CarSounds::SetSkidVolume(float v) { skidVolume = v > 0.2f ? (v - 0.2f) / 0.8f : 0.0f; }

void CarSounds::Crash(const engine::Collision& collision) {
  const engine::Vector3 v = collision.relativeVelocity;
  const float a = math::Clamp01(math::Magnitude(v) * 0.1f);
  // With no contacts the normal is zero, which makes the loudness 0 as well.
  const engine::Vector3 normal = collision.contacts.empty() ? engine::Vector3(0.0f) : collision.contacts.front().normal;
  const float c = math::Clamp01(std::fabs(math::Dot(math::Normalized(v), normal)));
  // Impact speed 8 gives a = 0.8: striking along the normal keeps 0.8, while 60 degrees away from
  // it c is 0.5 and the loudness 0.4.
  volumeFactor = math::Clamp01(a * c);
  CarSoundSource* chosen = nullptr;
  // The high clip needs more than 0.9 and must be idle. Otherwise the crash falls to the low clip,
  // which is not restarted while it plays, so rapid contacts don't stutter.
  if (volumeFactor > 0.9f && crashHighSource && !crashHighSource->IsPlaying()) {
    chosen = crashHighSource.Get();
  } else if (crashLowSource && crashLowSource->IsPlaying()) {
    return;
  } else {
    chosen = crashLowSource.Get();
  }
  if (!chosen) return;
  chosen->SetVolume(volumeFactor);
  chosen->Play();
}

void CarSounds::StartNitro() {
  if (nitroSource) nitroSource->StartNitro();
}

void CarSounds::StopNitro() {
  if (nitroSource) nitroSource->StopNitro();
}

void CarSounds::Paused() {
  // Each source remembers for itself whether it was playing, so Resumed can call them all without
  // waking silent ones.
  for (CarSoundSource* s : {engineSource.Get(), engineIdleSource.Get(), brakeSource.Get(), skidSource.Get(),
                            crashHighSource.Get(), crashLowSource.Get()}) {
    if (s) s->Pause();
  }
  if (nitroSource) nitroSource->Pause();
}

void CarSounds::Resumed() {
  for (CarSoundSource* s : {engineSource.Get(), engineIdleSource.Get(), brakeSource.Get(), skidSource.Get(),
                            crashHighSource.Get(), crashLowSource.Get()}) {
    if (s) s->Resume();
  }
  if (nitroSource) nitroSource->Resume();
}

float CarSounds::SetScrapeNoiseVolume(const engine::Collision& collision, float factor) const {
  // Guards the division by `factor` and the read of the first contact.
  if (factor == 0.0f || collision.contacts.empty()) return 0.0f;
  const engine::Vector3 v = collision.relativeVelocity;
  // 0 for a hit along the normal, 1 for sliding along the surface; a pure slide at speed 5 with
  // factor 20 returns 0.25.
  const float glancing = 1.0f - std::fabs(math::Dot(collision.contacts.front().normal, math::Normalized(v)));
  return math::Clamp01(math::Magnitude(v) / factor * glancing);
}

void CarSounds::DeclareType() {
  engine::Reflect<CarSounds>("CarSounds")
      .Base<engine::Behaviour>()
      .Field("engineSource", &CarSounds::engineSource)
      .Field("engineThrottlePitchFactor", &CarSounds::engineThrottlePitchFactor)
      .Field("engineIdleSource", &CarSounds::engineIdleSource)
      .Field("engineNoThrottlePitchFactor", &CarSounds::engineNoThrottlePitchFactor)
      .Field("brakeSource", &CarSounds::brakeSource)
      .Field("skidSource", &CarSounds::skidSource)
      .Field("crashHighSource", &CarSounds::crashHighSource)
      .Field("crashLowSource", &CarSounds::crashLowSource)
      .Field("nitroSource", &CarSounds::nitroSource)
      .Method("StartEngine", &CarSounds::StartEngine)
      .Method("StartNitro", &CarSounds::StartNitro)
      .Method("StopNitro", &CarSounds::StopNitro)
      .Method("Paused", &CarSounds::Paused)
      .Method("Resumed", &CarSounds::Resumed)
      .Method("StopScrape", &CarSounds::StopScrape);
}
