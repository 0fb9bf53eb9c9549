/*
 * Wraps an audio source with scaled volume and pausing, and adds a variant that fades. FadePlay
 * and FadeStop record the start volume, the direction and the time left, then enable the
 * behaviour; Update moves the volume and FadeFinished disables it again. Without a source, setters
 * do nothing and getters return neutral values.
 */
#include "racing/audio/car_sound_source.h"

#include "data/options.h"
#include "platform/math/vector_math.h"
#include "platform/reflect/type_registry.h"
#include "platform/time/game_time.h"

namespace math = engine::math;

void CarSoundSource::OnCreate() {
  if (!source) source.Reset(gameObject().GetComponent<engine::AudioSource>());
  // Must be read before the first SetVolume, which replaces the source's own volume with a scaled
  // one.
  if (source) baseVolume = source->Volume();
}

float CarSoundSource::Volume() const { return source ? source->Volume() : 0.0f; }

void CarSoundSource::SetVolume(float value) {
  // Authored at 0.8, a request of 0.5 with the sound option at 0.5 comes out as 0.2.
  if (source) source->SetVolume(math::Clamp01(baseVolume * value * Options::SoundVolume()));
}

float CarSoundSource::Pitch() const { return source ? source->Pitch() : 1.0f; }

void CarSoundSource::SetPitch(float pitch) {
  if (source) source->SetPitch(pitch);
}

bool CarSoundSource::Looping() const { return source && source->Loop(); }

void CarSoundSource::SetLooping(bool loop) {
  if (source) source->SetLoop(loop);
}

float CarSoundSource::ClipLength() const { return source ? source->ClipLength() : 0.0f; }

bool CarSoundSource::IsPlaying() const { return source && source->IsPlaying(); }

void CarSoundSource::Play() {
  if (source) source->Play();
  isPaused = false;
}

void CarSoundSource::Stop() {
  if (source) source->Stop();
}

void CarSoundSource::Pause() {
  // Noted before the source is paused, so that Resume leaves a sound alone that was not playing.
  isPaused = IsPlaying();
  if (source) source->Pause();
}

void CarSoundSource::Resume() {
  if (!isPaused) return;
  // Goes on from where the pause held it.
  if (source && source->IsPaused()) {
    source->UnPause();
    isPaused = false;
  } else {
    Play();
  }
}

// --- fades ---

void CarSoundFadingSource::FadePlay() {
  fadeStartVolume = Volume();
  state = State::FadingIn;
  currentFade = fadeInTime;
  Play();
  // Update does the fading, and the end of the previous fade switched it off.
  SetEnabled(true);
}

void CarSoundFadingSource::FadeStop() {
  fadeStartVolume = Volume();
  state = State::FadingOut;
  currentFade = fadeOutTime;
  SetEnabled(true);
}

void CarSoundFadingSource::FadeFinished() {
  SetEnabled(false);
  // The state tells which fade ended, so it is cleared last; after a fade-in the sound plays on.
  if (state == State::FadingOut) Stop();
  state = State::Ready;
}

void CarSoundFadingSource::Update() {
  if (state == State::Ready) {
    // No fade was requested, so this merely switches the update off.
    FadeFinished();
    return;
  }
  currentFade -= engine::Time::DeltaTime();
  const bool done = currentFade <= 0.0f;
  // A long frame cannot overshoot: the last step uses exactly full progress, or nothing left.
  if (done) currentFade = 0.0f;
  // A fade time of zero or less is an instant fade.
  if (state == State::FadingIn) {
    // With a fade time of 2 and 0.5 s left, progress is 0.75; a start volume of 0.2 then requests
    // 0.2 + 0.75 * 0.8 = 0.8.
    const float progress = fadeInTime > 0.0f ? 1.0f - currentFade / fadeInTime : 1.0f;
    SetVolume(fadeStartVolume + progress * (1.0f - fadeStartVolume));
  } else {
    const float left = fadeOutTime > 0.0f ? currentFade / fadeOutTime : 0.0f;
    SetVolume(fadeStartVolume * left);
  }
  if (done) FadeFinished();
}

void CarSoundSource::DeclareType() {

  engine::Reflect<CarSoundSource>("CarSoundSource")
      .Base<engine::Behaviour>()
      .Field("source", &CarSoundSource::source)
      .Method("Play", &CarSoundSource::Play)
      .Method("Stop", &CarSoundSource::Stop)
      .Method("Pause", &CarSoundSource::Pause)
      .Method("Resume", &CarSoundSource::Resume);
}

void CarSoundFadingSource::DeclareType() {
  engine::Reflect<CarSoundFadingSource>("CarSoundFadingSource")
      .Base<CarSoundSource>()
      .Field("fadeInTime", &CarSoundFadingSource::fadeInTime)
      .Field("fadeOutTime", &CarSoundFadingSource::fadeOutTime)
      .Method("FadePlay", &CarSoundFadingSource::FadePlay)
      .Method("FadeStop", &CarSoundFadingSource::FadeStop)
      .Method("FadeFinished", &CarSoundFadingSource::FadeFinished);
}
