#pragma once
#include <memory>
#include <string>

#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

namespace rlottie {
class Animation;
}

namespace engine {

class SpriteRenderer;
class Texture;

// Plays a vector animation in the Lottie JSON format (the resource at `path`) on the
// SpriteRenderer of its object: each shown frame is rendered by rlottie into a square texture
// of `pixelSize` pixels. Play() goes on from the frame shown; Stop() stops and shows the first
// frame. A file that cannot be read or parsed logs an error and leaves the sprite alone.
class LottiePlayer : public Behaviour {
 public:
  static void DeclareType();

  std::string path;
  int pixelSize = 256;
  float pixelsPerUnit = 256.0f;
  bool loop = false;
  float speed = 1.0f;

  LottiePlayer();
  ~LottiePlayer() override;

  void Play();
  void Stop();
  void Pause() { playing_ = false; }
  bool IsPlaying() const { return playing_; }
  int CurrentFrame() const { return frame_; }
  int FrameCount() const;
  void SetFrame(int frame);

  void Update() override;

 private:
  bool Load();
  void Show();

  std::unique_ptr<rlottie::Animation> animation_;
  std::shared_ptr<Texture> texture_;
  bool loadTried_ = false;
  bool playing_ = false;
  int frame_ = 0;
  int shown_ = -1;
  double time_ = 0.0;  // seconds into the current frame
};

}  // namespace engine
