#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/animation/easing.h"
#include "platform/animation/named_call.h"
#include "platform/animation/tween.h"
#include "platform/scene/engine_system.h"
#include "platform/scene/ref.h"

namespace engine {

// One running tween.
struct TweenState {
  using Apply = std::function<void(float eased)>;
  uint64_t id = 0;
  Ref<GameObject> target;
  bool hasTarget = false;
  float duration = 1.0f;
  // Counted in double, so that a second of frames adds up to at least a second.
  double delay = 0.0;
  double elapsed = 0.0;
  Ease ease = Ease::OutExpo;
  bool ignoreTimeScale = false;
  int legs = 1;  // -1: forever
  TweenLoop loop = TweenLoop::PingPong;
  bool reversed = false;
  bool started = false;
  bool ended = false;
  // Takes the start values when the tween begins and gives what applies a point of the curve.
  std::function<Apply(GameObject* target)> begin;
  Apply apply;
  NamedCall namedCompletion;
  std::function<void()> completion;
};

// Runs the tweens once a frame, in its Render step. Add it to the world before the render
// system so that a frame's tweens show in the same frame; the first tween adds it when it is
// missing.
class TweenSystem : public EngineSystem {
 public:
  static TweenSystem& Get();

  TweenState& Start(GameObject* target, float duration, std::function<TweenState::Apply(GameObject*)> begin);
  TweenState* Find(uint64_t id);

  void Render() override;
  // Advances every tween by a frame of these lengths.
  void Tick(float deltaTime, float unscaledDeltaTime);

  void End(TweenState& state, bool complete);
  void CancelTarget(const GameObject& target, bool complete);
  bool HasTweens(const GameObject& target) const;
  void Clear();
  int Count() const;

 private:
  // Applies the value at the current time; true when the last leg has ended.
  bool Advance(TweenState& state, float frameDelta);
  void Finish(TweenState& state);
  void Sweep();

  std::vector<std::unique_ptr<TweenState>> tweens_;
  std::unordered_map<uint64_t, TweenState*> byId_;
  uint64_t nextId_ = 1;
  int ticking_ = 0;
};

}  // namespace engine
