#pragma once
#include <memory>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/audio/voice.h"
#include "platform/scene/behaviour.h"

namespace engine {

void RegisterAudioTypes();

// Plays one clip at a time. Without a sound device (headless, or none opened) it keeps the same
// play state and position, so game logic runs the same with or without sound.
//
// Play starts the clip from its beginning; only on a stopped source does it start from a time
// set before (SetTime on a stopped source sets where the next Play starts). Pause holds the
// position and UnPause goes on from there; a paused source is not playing. A source stops when
// its object is deactivated or destroyed, or when it is disabled.
class AudioSource : public Behaviour {
 public:
  static void DeclareType();

  AudioSource();

  const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
  // Stops the source.
  void SetClip(std::shared_ptr<AudioClip> clip);
  float Volume() const { return volume_; }
  void SetVolume(float volume);  // clamped to 0..1
  float Pitch() const { return pitch_; }
  void SetPitch(float pitch);  // speed and pitch factor; below 0 counts as 0
  bool Loop() const { return loop_; }
  void SetLoop(bool loop);
  bool PlayOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
  // A spatial source sounds from its object's position towards the audio listener; otherwise
  // it plays flat, at the listener.
  bool Spatial() const { return spatial_; }
  void SetSpatial(bool spatial);

  void Play();
  void Pause();
  void UnPause();
  void Stop();
  bool IsPlaying() const;
  bool IsPaused() const;
  // Seconds into the clip.
  float Time() const;
  void SetTime(float seconds);
  // The clip's length in seconds, 0 without a clip.
  float ClipLength() const;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class AudioSystem;

  // Moves playback to another voice, keeping state and position.
  void UseVoice(std::unique_ptr<Voice> voice);
  void ApplySettings(Voice& voice) const;
  std::string OwnerName() const;
  Voice& CurrentVoice() { return *voice_; }

  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
  bool playOnAwake_ = false;
  bool spatial_ = false;

  std::unique_ptr<Voice> voice_;
  // Where the next Play starts while stopped.
  double cue_ = 0.0;
};

}  // namespace engine
