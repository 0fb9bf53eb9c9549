#pragma once
#include <AL/al.h>

#include "platform/audio/voice.h"

namespace engine {

class AudioDevice;

// A voice on the sound device: one OpenAL source.
class OpenAlVoice : public Voice {
 public:
  // None when the device has no source left.
  static std::unique_ptr<OpenAlVoice> Create(AudioDevice& device);
  ~OpenAlVoice() override;
  OpenAlVoice(const OpenAlVoice&) = delete;
  OpenAlVoice& operator=(const OpenAlVoice&) = delete;

  void SetClip(const std::shared_ptr<AudioClip>& clip) override;
  void SetVolume(float volume) override;
  void SetPitch(float pitch) override;
  void SetLoop(bool loop) override;
  void SetSpatial(bool spatial) override;
  void SetPosition(const Vector3& position) override;

  void Play(double time) override;
  void Pause() override;
  void Resume() override;
  void Stop() override;
  void Restore(PlayState state, double time) override;
  PlayState State() const override;
  double Time() const override;
  void Seek(double time) override;
  void Advance(double) override {}

 private:
  OpenAlVoice(AudioDevice& device, ALuint source) : device_(device), source_(source) {}
  float ClampTime(double time) const;

  AudioDevice& device_;
  ALuint source_;
  std::shared_ptr<AudioClip> clip_;
  bool hasBuffer_ = false;
  bool spatial_ = false;
  // A voice taken over while paused waits, unstarted, at this time until it is resumed.
  bool heldPaused_ = false;
  double heldTime_ = 0.0;
};

}  // namespace engine
