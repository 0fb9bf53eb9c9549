/*
 * Plays flip-book animations: FromJson() turns a JSON resource into a list of sprites, and the
 * player puts one of them at a time on its object's SpriteRenderer. Update() turns elapsed time
 * into whole frames, and each change of frame goes through Show(), which clamps `frame_` to the
 * list.
 */
#include "platform/animation/sprite_animation.h"

#include <cmath>

#include "platform/base/log.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"
#include "platform/time/game_time.h"

namespace engine {

std::shared_ptr<SpriteAnimation> SpriteAnimation::FromJson(const Json& json, const std::string& source) {
  auto warn = [&](const std::string& message) {
    Log::Warning(Str("[SpriteAnimation] ", source, ": ", message));
  };
  if (!json.is_object()) {
    warn("not a JSON object");
    return nullptr;
  }
  auto animation = std::make_shared<SpriteAnimation>();
  // A bad frame rate or loop flag warns and keeps the default. The rate must be above 0, since
  // Update() divides by it.
  if (auto it = json.find("frameRate"); it != json.end()) {
    if (it->is_number() && it->get<float>() > 0)
      animation->frameRate = it->get<float>();
    else
      warn("\"frameRate\" is not a positive number");
  }
  if (auto it = json.find("loop"); it != json.end()) {
    if (it->is_boolean())
      animation->loop = it->get<bool>();
    else
      warn("\"loop\" is not true or false");
  }
  // A list of frames wins over an atlas; the atlas is used when "frames" is absent or not an
  // array.
  if (auto it = json.find("frames"); it != json.end() && it->is_array()) {
    for (const Json& frame : *it) {
      auto sprite = frame.is_string() ? LoadSprite(frame.get<std::string>()) : nullptr;
      if (sprite)
        animation->frames.push_back(std::move(sprite));
      else
        warn("a frame is missing");
    }
  } else if (auto atlas = json.find("atlas"); atlas != json.end() && atlas->is_string()) {
    auto sheet = Resources::Load<SpriteAtlas>(atlas->get<std::string>());
    if (sheet) {
      for (const auto& [name, sprite] : sheet->Sprites()) animation->frames.push_back(sprite);
    }
  }
  if (animation->frames.empty()) {
    warn("no frames");
    return nullptr;
  }
  return animation;
}

SpriteRenderer* SpriteAnimationPlayer::Target() {
  // Searches again while no living renderer is held, so one added later is found.
  if (!renderer_) renderer_.Reset(GetComponent<SpriteRenderer>());
  return renderer_.Get();
}

void SpriteAnimationPlayer::Show() {
  SpriteRenderer* renderer = Target();
  if (!renderer || !animation || animation->frames.empty()) return;
  // SetFrame() has no upper bound and `animation` may be swapped for a shorter one: with 12
  // frames, 99 becomes 11.
  frame_ = std::clamp(frame_, 0, static_cast<int>(animation->frames.size()) - 1);
  renderer->sprite = animation->frames[static_cast<size_t>(frame_)];
}

// On the last frame of an animation that does not loop, the next step stops it again; call Stop()
// first to play from the beginning.
void SpriteAnimationPlayer::Play() {
  if (!animation || animation->frames.empty()) return;
  playing_ = true;
  Show();
}

void SpriteAnimationPlayer::Stop() {
  playing_ = false;
  frame_ = 0;
  time_ = 0.0;
  Show();
}

void SpriteAnimationPlayer::Pause() { playing_ = false; }

void SpriteAnimationPlayer::SetFrame(int frame) {
  frame_ = std::max(frame, 0);
  time_ = 0.0;
  Show();
}

void SpriteAnimationPlayer::Start() {
  if (playOnStart)
    Play();
  else
    Show();
}

void SpriteAnimationPlayer::Update() {
  if (!playing_ || !animation || animation->frames.empty()) return;
  const int count = static_cast<int>(animation->frames.size());
  const double frameLength = 1.0 / animation->frameRate;
  time_ += static_cast<double>(Time::DeltaTime()) * std::max(speed, 0.0f);
  if (time_ < frameLength) return;
  // A slow game frame skips sprites instead of lagging: at 30 frames a second, 0.08 s is 2 steps,
  // and the 0.0133 s left stays in `time_`. From frame 9 of 10 that makes 11, which loops to 1 or
  // stops at 9.
  const int steps = static_cast<int>(std::floor(time_ / frameLength));
  time_ -= steps * frameLength;
  int next = frame_ + steps;
  if (next >= count) {
    if (animation->loop) {
      next %= count;
    } else {
      next = count - 1;
      playing_ = false;
    }
  }
  frame_ = next;
  Show();
}

void SpriteAnimationPlayer::DeclareType() {
  Reflect<SpriteAnimationPlayer>("SpriteAnimationPlayer")
      .Base<Behaviour>()
      .Field("animation", &SpriteAnimationPlayer::animation)
      .Field("playOnStart", &SpriteAnimationPlayer::playOnStart)
      .Field("speed", &SpriteAnimationPlayer::speed)
      .Method("Play", &SpriteAnimationPlayer::Play)
      .Method("Stop", &SpriteAnimationPlayer::Stop)
      .Method("Pause", &SpriteAnimationPlayer::Pause);
}

}  // namespace engine
