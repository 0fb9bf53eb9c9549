#pragma once
#include "platform/audio/voice.h"

namespace engine {

// A voice without a device: it keeps time as a playing sound would (pitch included) and stops at
// the end of a clip that does not loop.
class SilentVoice : public Voice {
 public:
  void SetClip(const std::shared_ptr<AudioClip>& clip) override;
  void SetVolume(float) override {}
  void SetPitch(float pitch) override { pitch_ = pitch; }
  void SetLoop(bool loop) override { loop_ = loop; }
  void SetSpatial(bool) override {}
  void SetPosition(const Vector3&) override {}

  void Play(double time) override;
  void Pause() override;
  void Resume() override;
  void Stop() override;
  void Restore(PlayState state, double time) override;
  PlayState State() const override { return state_; }
  double Time() const override { return time_; }
  void Seek(double time) override;
  void Advance(double seconds) override;

 private:
  double length_ = 0.0;
  float pitch_ = 1.0f;
  bool loop_ = false;
  PlayState state_ = PlayState::Stopped;
  double time_ = 0.0;
};

}  // namespace engine
