/*
 * Imitates playback with a clock that moves only in Advance. Playing implies a length above zero,
 * since Play refuses an empty clip and SetClip stops.
 */
#include "platform/audio/silent_voice.h"

#include <cmath>

#include "platform/audio/audio_clip.h"

namespace engine {

void SilentVoice::SetClip(const std::shared_ptr<AudioClip>& clip) {
  Stop();
  length_ = clip ? clip->Length() : 0.0;
}

void SilentVoice::Play(double time) {
  if (length_ <= 0.0) {
    Stop();
    return;
  }
  state_ = PlayState::Playing;
  time_ = time;
}

void SilentVoice::Pause() {
  if (state_ == PlayState::Playing) state_ = PlayState::Paused;
}

void SilentVoice::Resume() {
  if (state_ == PlayState::Paused) state_ = PlayState::Playing;
}

void SilentVoice::Stop() {
  state_ = PlayState::Stopped;
  time_ = 0.0;
}

void SilentVoice::Restore(PlayState state, double time) {
  if (state == PlayState::Stopped) {
    Stop();
    return;
  }
  // Going through Play keeps an empty clip stopped; Pause then has no effect.
  Play(time);
  if (state == PlayState::Paused) Pause();
}

void SilentVoice::Seek(double time) {
  if (state_ != PlayState::Stopped) time_ = time;
}

void SilentVoice::Advance(double seconds) {
  if (state_ != PlayState::Playing) return;
  time_ += seconds * pitch_;
  if (time_ < length_) return;
  if (loop_) {
    // Keeps the overshoot, even over several rounds: 2.5 s into a 1 s clip becomes 0.5.
    time_ = std::fmod(time_, length_);
  } else {
    Stop();
  }
}

}  // namespace engine
