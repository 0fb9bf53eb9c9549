#pragma once
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"
#include "racing/audio/car_sound_source.h"

// The three-part nitro sound: a start burst, a loop that takes over before the burst ends, and
// a tail when the nitro goes out, cross-faded by delayed calls.
class CarNitroSoundSource : public engine::Behaviour {
 public:
  static void DeclareType();

  engine::Ref<CarSoundFadingSource> start;
  engine::Ref<CarSoundFadingSource> idle;
  engine::Ref<CarSoundFadingSource> end;
  float currentIdleTime = 0.0f;
  float currentFadeTime = 0.0f;
  bool isStarted = false;
  bool debugStart = false;

  void StartNitro();
  void StopNitro();
  void FadeOutStart();
  void FadeOutIdle();
  void FadeInIdle();
  void FadeInEnd();
  void Pause();
  void Resume();
};
