/*
 * Keeps non-owning lists of live sources and listeners and steps the sources each frame. While a
 * device is open, sources are moved to OpenAL voices; without one, or when the device has no
 * source left, they keep the voice they had. Render advances the voices and places the spatial
 * ones, then updates the listener they are heard from.
 */
#include "platform/audio/audio_system.h"

#include <algorithm>

#include "platform/audio/audio_device.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/openal_voice.h"
#include "platform/audio/silent_voice.h"
#include "platform/base/log.h"
#include "platform/scene/game_object.h"
#include "platform/time/game_time.h"

namespace engine {

AudioSystem& AudioSystem::Get() {
  static AudioSystem system;
  return system;
}

// Defaulted here, not in the header, because the unique_ptr needs the complete AudioDevice to
// delete it.
AudioSystem::~AudioSystem() = default;

void AudioSystem::Start(bool headless) {
  if (device_) return;
  if (headless) {
    Log::Info("[Audio] Headless: no sound device, sounds play silently");
    return;
  }
  device_ = AudioDevice::Open();
  if (device_) MoveSourcesToDevice();
}

void AudioSystem::MoveSourcesToDevice() {
  for (AudioSource* source : sources_) {
    if (auto voice = OpenAlVoice::Create(*device_)) source->UseVoice(std::move(voice));
  }
}

void AudioSystem::Shutdown() {
  if (!device_) return;
  // OpenAL voices hold a reference to the device, so sources must leave them before it is closed.
  for (AudioSource* source : sources_) source->UseVoice(std::make_unique<SilentVoice>());
  device_.reset();
  Log::Info("[Audio] Sound device closed");
}

void AudioSystem::Register(AudioSource& source) {
  sources_.push_back(&source);
  if (!device_) return;
  if (auto voice = OpenAlVoice::Create(*device_)) source.UseVoice(std::move(voice));
}

void AudioSystem::Unregister(AudioSource& source) { std::erase(sources_, &source); }

void AudioSystem::AddListener(AudioListener& listener) {
  // Erasing first keeps the list free of duplicates and moves a listener added again to the back,
  // where UpdateListener looks. Removing the last one hands hearing back to the one before it.
  std::erase(listeners_, &listener);
  listeners_.push_back(&listener);
}

void AudioSystem::RemoveListener(AudioListener& listener) { std::erase(listeners_, &listener); }

void AudioSystem::Render() {
  const double elapsed = Time::UnscaledDeltaTime();
  for (AudioSource* source : sources_) {
    Voice& voice = source->CurrentVoice();
    voice.Advance(elapsed);
    // A silent voice has nowhere to be heard from.
    if (device_ && source->Spatial() && source->IsPlaying()) voice.SetPosition(source->transform().Position());
  }
  UpdateListener();
}

void AudioSystem::UpdateListener() {
  if (!device_ || listeners_.empty()) return;
  const Transform& at = listeners_.back()->transform();
  const Vector3 position = at.Position();
  const Vector3 forward = at.Forward();
  const Vector3 up = at.Up();
  // OpenAL's frame is right-handed: z flips.
  alListener3f(AL_POSITION, position.x, position.y, -position.z);
  // Forward comes first, then up, as OpenAL expects: a forward of (0, 0, 1) is passed as (0, 0,
  // -1).
  const ALfloat orientation[6] = {forward.x, forward.y, -forward.z, up.x, up.y, -up.z};
  alListenerfv(AL_ORIENTATION, orientation);
}

void AudioSystem::EndFrame() {
  if (device_) device_->ReleaseUnusedBuffers();
}

}  // namespace engine
