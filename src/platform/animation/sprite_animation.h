#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/resources/resources.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

namespace engine {

// Frames of a flip-book animation, from JSON:
//   {"frameRate": 30, "loop": false, "frames": ["Atlases/LevelUp#f000", ...]}
// or {"atlas": "Atlases/LevelUp", ...} for every sprite of an atlas in name order.
class SpriteAnimation : public Resource {
 public:
  static std::shared_ptr<SpriteAnimation> FromJson(const Json& json, const std::string& source);

  std::vector<std::shared_ptr<Sprite>> frames;
  float frameRate = 30.0f;
  bool loop = false;
};

// Shows an animation's frames on the SpriteRenderer of its object. Play() goes on from the
// frame shown; Stop() stops and shows the first frame again. An animation that does not loop
// stops on its last frame.
class SpriteAnimationPlayer : public Behaviour {
 public:
  static void DeclareType();

  std::shared_ptr<SpriteAnimation> animation;
  bool playOnStart = false;
  float speed = 1.0f;

  void Play();
  void Stop();
  void Pause();
  bool IsPlaying() const { return playing_; }
  int CurrentFrame() const { return frame_; }
  void SetFrame(int frame);

  void Start() override;
  void Update() override;

 private:
  void Show();
  SpriteRenderer* Target();

  Ref<SpriteRenderer> renderer_;
  bool playing_ = false;
  int frame_ = 0;
  double time_ = 0.0;  // seconds into the current frame
};

}  // namespace engine
