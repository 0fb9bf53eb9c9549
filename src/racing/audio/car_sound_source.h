#pragma once
#include "platform/audio/audio_source.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

// One car sound. Every volume written here is scaled by the source's authored volume and by the
// player's sound volume, so the mixer works in 0..1 whatever the clip was authored at.
class CarSoundSource : public engine::Behaviour {
 public:
  static void DeclareType();

  engine::Ref<engine::AudioSource> source;
  // The source's volume as authored (read when created).
  float baseVolume = 1.0f;
  // Was playing when the race paused.
  bool isPaused = false;

  void OnCreate() override;

  // The output volume: already scaled.
  float Volume() const;
  void SetVolume(float value);
  float Pitch() const;
  void SetPitch(float pitch);
  bool Looping() const;
  void SetLooping(bool loop);
  float ClipLength() const;
  bool IsPlaying() const;

  void Play();
  void Stop();
  void Pause();
  void Resume();
};

// A car sound with linear fades in and out, run every frame while this behaviour is enabled.
class CarSoundFadingSource : public CarSoundSource {
 public:
  static void DeclareType();

  enum class State { Ready = 0, FadingIn = 1, FadingOut = 2 };

  float fadeInTime = 1.0f;
  float fadeOutTime = 1.0f;
  State state = State::Ready;
  float fadeStartVolume = 0.0f;
  // Seconds left of the running fade.
  float currentFade = 0.0f;
  float currentVolumeFactor = 0.0f;

  void FadePlay();
  void FadeStop();
  void FadeFinished();

  void Update() override;
};
