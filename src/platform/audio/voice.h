#pragma once
#include <memory>

#include "platform/math/vector_math.h"

namespace engine {

class AudioClip;

enum class PlayState { Stopped, Playing, Paused };

// What a source asks of whatever makes its sound: the sound device, or a silent clock that keeps
// the same play state and position when there is no device.
class Voice {
 public:
  virtual ~Voice() = default;

  // Changing the clip stops the voice.
  virtual void SetClip(const std::shared_ptr<AudioClip>& clip) = 0;
  virtual void SetVolume(float volume) = 0;
  virtual void SetPitch(float pitch) = 0;
  virtual void SetLoop(bool loop) = 0;
  // A spatial voice sounds from its position; otherwise it plays at the listener.
  virtual void SetSpatial(bool spatial) = 0;
  virtual void SetPosition(const Vector3& position) = 0;

  // Starts at `time` seconds into the clip, from any state.
  virtual void Play(double time) = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
  virtual void Stop() = 0;
  // Puts the voice into a state taken over from another voice.
  virtual void Restore(PlayState state, double time) = 0;
  virtual PlayState State() const = 0;
  // Seconds into the clip while playing or paused.
  virtual double Time() const = 0;
  virtual void Seek(double time) = 0;

  // Seconds of wall time since the last call; only the silent clock needs it.
  virtual void Advance(double seconds) = 0;
};

}  // namespace engine
