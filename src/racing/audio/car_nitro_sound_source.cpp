/*
 * Sequences three fading sources into one nitro sound through delayed calls. Starting plays the
 * burst and times the loop's entry and the burst's exit from the clip length; stopping fades what
 * still sounds and brings in the tail. Both cancel the pending calls first, so the latest request
 * decides.
 */
#include "racing/audio/car_nitro_sound_source.h"

#include <algorithm>

#include "core/extensions/script_extensions.h"
#include "platform/reflect/type_registry.h"

namespace {

// The burst's clip may be shorter than the cross-fade lead (or missing): the step then comes
// at once instead of being scheduled in the past.
float Lead(const CarSoundFadingSource* burst, float before) {
  // A 1 s burst with a lead of 1.5 gives max(0, -0.5), so the step is due at once.
  const float length = burst ? burst->ClipLength() : 0.0f;
  return std::max(0.0f, length - before);
}

}  // namespace

void CarNitroSoundSource::StartNitro() {
  // A fade begins at the current output volume, so zeroing the parts makes the burst rise from
  // silence.
  for (CarSoundFadingSource* part : {start.Get(), idle.Get(), end.Get()}) {
    if (part) part->SetVolume(0.0f);
  }
  if (start) start->FadePlay();
  // A FadeOutIdle still pending from a recent stop could otherwise cut into the new loop.
  CancelInvoke();
  ScriptExtensions::Invoke(this, &CarNitroSoundSource::FadeOutStart, Lead(start.Get(), 0.5f));
  // For a 4 s burst the loop enters at 2.5 s and the burst starts fading at 3.5 s.
  ScriptExtensions::Invoke(this, &CarNitroSoundSource::FadeInIdle, Lead(start.Get(), 1.5f));
}

void CarNitroSoundSource::StopNitro() {
  // Also drops a loop entry that is still pending, so nitro stopped early goes from the burst
  // straight to the tail.
  CancelInvoke();
  if (start && start->IsPlaying()) FadeOutStart();
  if (idle && idle->IsPlaying()) ScriptExtensions::Invoke(this, &CarNitroSoundSource::FadeOutIdle, 1.0f);
  FadeInEnd();
}

void CarNitroSoundSource::FadeOutStart() {
  if (start) start->FadeStop();
}

void CarNitroSoundSource::FadeOutIdle() {
  if (idle) idle->FadeStop();
}

void CarNitroSoundSource::FadeInIdle() {
  if (idle) idle->FadePlay();
}

void CarNitroSoundSource::FadeInEnd() {
  if (end) end->FadePlay();
}

void CarNitroSoundSource::Pause() {
  for (CarSoundFadingSource* part : {start.Get(), idle.Get(), end.Get()}) {
    if (part) part->Pause();
  }
}

void CarNitroSoundSource::Resume() {
  for (CarSoundFadingSource* part : {start.Get(), idle.Get(), end.Get()}) {
    if (part) part->Resume();
  }
}

void CarNitroSoundSource::DeclareType() {
  engine::Reflect<CarNitroSoundSource>("CarNitroSoundSource")
      .Base<engine::Behaviour>()
      .Field("start", &CarNitroSoundSource::start)
      .Field("idle", &CarNitroSoundSource::idle)
      .Field("end", &CarNitroSoundSource::end)
      .Field("debugStart", &CarNitroSoundSource::debugStart)
      .Method("StartNitro", &CarNitroSoundSource::StartNitro)
      .Method("StopNitro", &CarNitroSoundSource::StopNitro)
      .Method("FadeOutStart", &CarNitroSoundSource::FadeOutStart)
      .Method("FadeOutIdle", &CarNitroSoundSource::FadeOutIdle)
      .Method("FadeInIdle", &CarNitroSoundSource::FadeInIdle)
      .Method("FadeInEnd", &CarNitroSoundSource::FadeInEnd)
      .Method("Pause", &CarNitroSoundSource::Pause)
      .Method("Resume", &CarNitroSoundSource::Resume);
}
