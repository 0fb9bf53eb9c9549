/*
 * Drives one OpenAL source and maps its state to PlayState. A clip must be set before Play or
 * Restore, since without a buffer both leave the voice stopped. A voice restored as paused is only
 * marked as held: State, Time, Seek and Resume answer from heldTime_ until Play or Stop clears the
 * mark.
 */
#include "platform/audio/openal_voice.h"

#include <algorithm>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_device.h"
#include "platform/base/log.h"

namespace engine {

std::unique_ptr<OpenAlVoice> OpenAlVoice::Create(AudioDevice& device) {
  // Clears any earlier error, so the check below sees only what alGenSources reports.
  alGetError();
  ALuint source = 0;
  alGenSources(1, &source);
  if (alGetError() != AL_NO_ERROR) {
    Log::Warning("[Audio] The sound device has no source left; this one plays silently");
    return nullptr;
  }
  alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
  return std::unique_ptr<OpenAlVoice>(new OpenAlVoice(device, source));
}

OpenAlVoice::~OpenAlVoice() {
  alSourceStop(source_);
  alDeleteSources(1, &source_);
}

void OpenAlVoice::SetClip(const std::shared_ptr<AudioClip>& clip) {
  // OpenAL refuses to change the buffer of a playing or paused source.
  Stop();
  clip_ = clip;
  const ALuint buffer = device_.BufferFor(clip);
  hasBuffer_ = buffer != 0;
  alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer));
}

void OpenAlVoice::SetVolume(float volume) { alSourcef(source_, AL_GAIN, volume); }
void OpenAlVoice::SetPitch(float pitch) { alSourcef(source_, AL_PITCH, std::max(pitch, 0.0f)); }
void OpenAlVoice::SetLoop(bool loop) { alSourcei(source_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE); }

void OpenAlVoice::SetSpatial(bool spatial) {
  spatial_ = spatial;
  // A flat voice sits on the listener.
  alSourcei(source_, AL_SOURCE_RELATIVE, spatial ? AL_FALSE : AL_TRUE);
  if (!spatial) alSource3f(source_, AL_POSITION, 0.0f, 0.0f, 0.0f);
}

void OpenAlVoice::SetPosition(const Vector3& position) {
  // z is flipped as for the listener. A flat voice ignores positions, which would otherwise count
  // as offsets from the listener.
  if (spatial_) alSource3f(source_, AL_POSITION, position.x, position.y, -position.z);
}

// Limits a time to the start of the last frame, because OpenAL rejects offsets past the end. With
// 48000 frames at 48000 Hz, 5.0 becomes 47999/48000 s.
float OpenAlVoice::ClampTime(double time) const {
  const double last = static_cast<double>(clip_->Frames() - 1) / clip_->Frequency();
  return static_cast<float>(std::clamp(time, 0.0, last));
}

void OpenAlVoice::Play(double time) {
  heldPaused_ = false;
  alSourceRewind(source_);
  if (!hasBuffer_) return;
  // An offset set on a rewound source is where the next play starts.
  alSourcef(source_, AL_SEC_OFFSET, ClampTime(time));
  alSourcePlay(source_);
}

void OpenAlVoice::Pause() {
  if (State() == PlayState::Playing) alSourcePause(source_);
}

void OpenAlVoice::Resume() {
  if (heldPaused_) {
    Play(heldTime_);
    return;
  }
  ALint state = AL_STOPPED;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  // Only a paused source goes on from its position; alSourcePlay would start a playing one over
  // from the beginning.
  if (state == AL_PAUSED) alSourcePlay(source_);
}

void OpenAlVoice::Stop() {
  heldPaused_ = false;
  alSourceStop(source_);
}

void OpenAlVoice::Restore(PlayState state, double time) {
  if (state == PlayState::Playing) {
    Play(time);
  } else if (state == PlayState::Paused && hasBuffer_) {
    Stop();
    // OpenAL cannot pause a source that has not been played. Taken over at 3.5 s, the voice
    // reports Paused and 3.5 until Resume calls Play(3.5).
    heldPaused_ = true;
    heldTime_ = time;
  } else {
    Stop();
  }
}

PlayState OpenAlVoice::State() const {
  if (heldPaused_) return PlayState::Paused;
  ALint state = AL_STOPPED;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  if (state == AL_PLAYING) return PlayState::Playing;
  if (state == AL_PAUSED) return PlayState::Paused;
  // Covers AL_INITIAL too, the state after a rewind.
  return PlayState::Stopped;
}

double OpenAlVoice::Time() const {
  if (heldPaused_) return heldTime_;
  ALfloat offset = 0.0f;
  alGetSourcef(source_, AL_SEC_OFFSET, &offset);
  return offset;
}

void OpenAlVoice::Seek(double time) {
  if (heldPaused_) {
    // Not clamped here; Play does that on resuming.
    heldTime_ = time;
  } else if (hasBuffer_ && State() != PlayState::Stopped) {
    alSourcef(source_, AL_SEC_OFFSET, ClampTime(time));
  }
}

}  // namespace engine

