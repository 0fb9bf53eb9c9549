#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/animation/easing.h"
#include "platform/math/vector_math.h"

namespace engine {

class Behaviour;
class GameObject;
class Renderer;

enum class TweenLoop { Restart, PingPong };

// A started tween. Its settings may be changed until it begins (after its delay); calls on a
// tween that has ended do nothing.
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(uint64_t id) : id_(id) {}

  uint64_t Id() const { return id_; }
  bool IsActive() const;

  TweenHandle& SetEase(Ease ease);
  TweenHandle& SetDelay(float seconds);
  // Counts unscaled time, so that it runs while the game is paused.
  TweenHandle& SetIgnoreTimeScale(bool ignore = true);
  // Plays `count` legs in all (-1: forever), each restarting or running back.
  TweenHandle& SetLoops(int count, TweenLoop loop = TweenLoop::PingPong);
  // Called once the tween has reached its end, unless its target or the receiver has been
  // destroyed first. An unknown method name is logged and nothing is called.
  TweenHandle& OnComplete(Behaviour& receiver, const std::string& method);
  // Calls the method on every component of `receiver` that has it.
  TweenHandle& OnComplete(GameObject& receiver, const std::string& method);
  TweenHandle& OnComplete(std::function<void()> callback);
  // Ends it where it stands, without calling back.
  void Cancel();

 private:
  uint64_t id_ = 0;
};

// Tweens of scene objects, advanced once a frame in game time (unscaled for those that ignore the
// time scale). Each takes its start value when it begins, runs `time` seconds (1 s unless
// given) along its curve (ease-out-expo unless set) and ends exactly on its target value. A
// tween whose object is destroyed ends without calling back.
class Tween {
 public:
  static TweenHandle Move(GameObject& target, const Vector3& to, float time = 1.0f);
  static TweenHandle MoveLocal(GameObject& target, const Vector3& to, float time = 1.0f);
  static TweenHandle MoveX(GameObject& target, float to, float time = 1.0f);
  static TweenHandle MoveY(GameObject& target, float to, float time = 1.0f);
  static TweenHandle MoveZ(GameObject& target, float to, float time = 1.0f);
  static TweenHandle MoveLocalX(GameObject& target, float to, float time = 1.0f);
  static TweenHandle MoveLocalY(GameObject& target, float to, float time = 1.0f);
  static TweenHandle MoveLocalZ(GameObject& target, float to, float time = 1.0f);
  // Local scale.
  static TweenHandle Scale(GameObject& target, const Vector3& to, float time = 1.0f);
  // Jumps to `from` when it begins and returns to the scale the object had then.
  static TweenHandle ScaleFrom(GameObject& target, const Vector3& from, float time = 1.0f);
  // Euler angles in degrees, each angle running from its start value to its target.
  static TweenHandle Rotate(GameObject& target, const Vector3& eulerTo, float time = 1.0f);
  static TweenHandle RotateLocal(GameObject& target, const Vector3& eulerTo, float time = 1.0f);
  // Turns by `degrees` about `axis` of the object's own frame, from its rotation when it begins.
  static TweenHandle RotateAroundLocal(GameObject& target, const Vector3& axis, float degrees,
                                       float time = 1.0f);
  // The alpha of every renderer of the object and its children, each from its own.
  static TweenHandle Alpha(GameObject& target, float to, float time = 1.0f);
  static TweenHandle Alpha(Renderer& target, float to, float time = 1.0f);
  // The colour of every renderer of the object and its children.
  static TweenHandle Color(GameObject& target, const engine::Color& to, float time = 1.0f);
  static TweenHandle Color(Renderer& target, const engine::Color& to, float time = 1.0f);
  // A number from `from` to `to`, handed to `update` every frame; bound to `owner` when given.
  static TweenHandle Value(GameObject* owner, float from, float to, float time,
                           std::function<void(float)> update);

  // Ends every tween of that object (not of its children), calling back when `complete`
  // (after jumping to their end values).
  static void Cancel(GameObject& target, bool complete = false);
  static bool IsTweening(GameObject& target);
  static void CancelAll();
  static int ActiveCount();
};

}  // namespace engine
