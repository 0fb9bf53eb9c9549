/*
 * Plays a clip for a game object through a replaceable Voice. The settings live in this class and
 * each setter passes them on, so UseVoice can configure a new voice from them at any time. A
 * SilentVoice stands in from construction on, which is why voice_ is used without null checks.
 * While stopped, the start position is kept in cue_; otherwise the voice keeps the time.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_system.h"
#include "platform/audio/silent_voice.h"
#include "platform/base/log.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"

namespace engine {
namespace {

// Out-of-range volumes are clamped, so 1.7 becomes 1, while NaN and infinity fall back to full
// volume.
float ValidVolume(float volume) { return std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f; }
float ValidPitch(float pitch) { return std::isfinite(pitch) ? std::max(pitch, 0.0f) : 1.0f; }

}  // namespace

AudioSource::AudioSource() : voice_(std::make_unique<SilentVoice>()) {}

void AudioSource::ApplySettings(Voice& voice) const {
  voice.SetClip(clip_);
  voice.SetVolume(volume_);
  voice.SetPitch(pitch_);
  voice.SetLoop(loop_);
  voice.SetSpatial(spatial_);
  if (HasOwner()) voice.SetPosition(transform().Position());
}

void AudioSource::UseVoice(std::unique_ptr<Voice> voice) {
  // State and time are read before Stop, which would lose them. The old voice falls silent before
  // the new one takes over, and Restore comes after the settings because it needs the clip.
  const PlayState state = voice_->State();
  const double time = voice_->Time();
  voice_->Stop();
  ApplySettings(*voice);
  voice->Restore(state, time);
  voice_ = std::move(voice);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  clip_ = std::move(clip);
  // A start position chosen for the old clip means nothing in the new one.
  cue_ = 0.0;
  voice_->SetClip(clip_);
}

void AudioSource::SetVolume(float volume) {
  volume_ = ValidVolume(volume);
  voice_->SetVolume(volume_);
}

void AudioSource::SetPitch(float pitch) {
  pitch_ = ValidPitch(pitch);
  voice_->SetPitch(pitch_);
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  voice_->SetLoop(loop);
}

void AudioSource::SetSpatial(bool spatial) {
  spatial_ = spatial;
  voice_->SetSpatial(spatial);
  if (HasOwner()) voice_->SetPosition(transform().Position());
}

void AudioSource::Play() {
  if (!IsActiveAndEnabled()) {
    Log::Warning(Str("[Audio] Cannot play the disabled or inactive audio source on ", OwnerName()));
    return;
  }
  if (!clip_) {
    Log::Warning(Str("[Audio] The audio source on ", OwnerName(), " has no clip to play"));
    return;
  }
  // The cue counts once, and only from a stop: after SetTime(2.5) on a stopped 4 second clip, Play
  // starts at 2.5. A second Play while it is playing or paused starts over at 0.
  const double from = voice_->State() == PlayState::Stopped ? cue_ : 0.0;
  cue_ = 0.0;
  if (spatial_) voice_->SetPosition(transform().Position());
  voice_->Play(from);
}

std::string AudioSource::OwnerName() const { return HasOwner() ? gameObject().Name() : std::string("?"); }

void AudioSource::Pause() { voice_->Pause(); }
void AudioSource::UnPause() { voice_->Resume(); }

void AudioSource::Stop() {
  cue_ = 0.0;
  voice_->Stop();
}

bool AudioSource::IsPlaying() const { return voice_->State() == PlayState::Playing; }
bool AudioSource::IsPaused() const { return voice_->State() == PlayState::Paused; }

float AudioSource::Time() const {
  return static_cast<float>(voice_->State() == PlayState::Stopped ? cue_ : voice_->Time());
}

void AudioSource::SetTime(float seconds) {
  // With no clip the length is 0, so the time becomes 0 too. On a 4 second clip, 9 is cut to 4.
  const double time = std::isfinite(seconds) ? std::clamp<double>(seconds, 0.0, ClipLength()) : 0.0;
  if (voice_->State() == PlayState::Stopped) {
    cue_ = time;
  } else {
    voice_->Seek(time);
  }
}

float AudioSource::ClipLength() const { return clip_ ? clip_->Length() : 0.0f; }

void AudioSource::OnCreate() {
  // Authored values arrive straight into the fields.
  volume_ = ValidVolume(volume_);
  // Loaded fields have bypassed the setters, so they are checked here and then given to the voice,
  // all before AudioSystem learns of the source.
  pitch_ = ValidPitch(pitch_);
  ApplySettings(*voice_);
  AudioSystem::Get().Register(*this);
}

void AudioSource::OnEnable() {
  // Runs at each enabling, not just the first. Testing the clip here avoids the warning Play would
  // log.
  if (playOnAwake_ && clip_) Play();
}

// Stops rather than pauses, so the position and any cue are lost and a later Play begins at 0.
void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
  Stop();
  AudioSystem::Get().Unregister(*this);
  // Give the device's source back now, not when the last handle goes.
  voice_ = std::make_unique<SilentVoice>();
}

void AudioSource::DeclareType() {
  Reflect<AudioSource>("AudioSource")
      .Base<Behaviour>()
      .Field("clip", &AudioSource::clip_)
      .Field("volume", &AudioSource::volume_)
      .Field("pitch", &AudioSource::pitch_)
      .Field("loop", &AudioSource::loop_)
      .Field("playOnAwake", &AudioSource::playOnAwake_)
      .Field("spatial", &AudioSource::spatial_);
}

}  // namespace engine
