/*
 * Builds the tweens of transforms, renderer colours and plain numbers, and gives out handles to
 * them. Each factory hands TweenSystem a `begin` closure, which reads the start value once the
 * delay is over and returns an `apply` closure that writes the value for a point of the curve. A
 * handle keeps just an id and looks the tween up at each call, so it may outlive the tween. The
 * closures hold bare Transform pointers, which rests on TweenSystem testing the target before it
 * applies a value.
 */
#include "platform/animation/tween.h"

#include <vector>

#include "platform/animation/renderer_color.h"
#include "platform/animation/tween_system.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"

namespace engine {
namespace {

constexpr const char* kTag = "[Tween]";

// Exactly `to` at the end of the curve.
template <typename T>
T Mix(const T& from, const T& to, float e) {
  // from + (to - from) may miss `to` by a rounding error, so the end is returned as given. `e` is
  // not clamped: a value outside 0 to 1 goes past the ends. Between 2 and 10, e = 0.25 gives 2 + 8
  // * 0.25 = 4.
  if (e == 1.0f) return to;
  return from + (to - from) * e;
}

engine::Color MixColor(const engine::Color& a, const engine::Color& b, float e) {
  if (e == 1.0f) return b;
  return engine::Color(a.r + (b.r - a.r) * e, a.g + (b.g - a.g) * e, a.b + (b.b - a.b) * e,
                       a.a + (b.a - a.a) * e);
}

// Only the id leaves here, since the TweenState is freed after the tween has ended.
TweenHandle Begin(GameObject* target, float time, std::function<TweenState::Apply(GameObject*)> begin) {
  return TweenHandle(TweenSystem::Get().Start(target, time, std::move(begin)).id);
}

// A tween of one coordinate of the object's position; the other two stay as they are.
TweenHandle Axis(GameObject& target, float to, float time, bool local, int axis) {
  return Begin(&target, time, [to, local, axis](GameObject* object) -> TweenState::Apply {
    Transform* transform = &object->transform();
    const float from = (local ? transform->LocalPosition() : transform->Position())[axis];
    return [transform, from, to, local, axis](float e) {
      // Read again each frame, so that MoveX and MoveY can run on one object together; a position
      // kept from the start would undo the other's work.
      Vector3 p = local ? transform->LocalPosition() : transform->Position();
      p[axis] = Mix(from, to, e);
      if (local) transform->SetLocalPosition(p);
      else transform->SetPosition(p);
    };
  });
}

// A renderer and its colour when the tween began. It is held by Ref because it may be destroyed
// while the owner lives on.
struct Tinted {
  Ref<Renderer> renderer;
  engine::Color from;
};

// Colour tweens over renderers; `target` gives the colour each renderer moves to from its own.
TweenHandle Tint(GameObject* owner, std::vector<Renderer*> renderers,
                 std::function<engine::Color(const engine::Color&)> target, float time) {
  // The renderers are chosen when the tween is made, but their start colours are read when it
  // begins. Children added in between are not tinted.
  std::vector<Ref<Renderer>> refs(renderers.begin(), renderers.end());
  return Begin(owner, time, [refs, target](GameObject*) -> TweenState::Apply {
    std::vector<Tinted> tinted;
    for (const Ref<Renderer>& ref : refs) {
      engine::Color from;
      // Renderers without a colour to tint drop out here; with none left the tween still runs its
      // time and completes.
      if (ref && GetRendererColor(*ref.Get(), from)) tinted.push_back({ref, from});
    }
    return [tinted, target](float e) {
      for (const Tinted& t : tinted) {
        if (Renderer* renderer = t.renderer.Get())
          SetRendererColor(*renderer, MixColor(t.from, target(t.from), e));
      }
    };
  });
}

}  // namespace

// True during the delay too. A default handle has id 0, while ids given out start at 1, so its
// calls do nothing.
bool TweenHandle::IsActive() const { return TweenSystem::Get().Find(id_) != nullptr; }

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (TweenState* state = TweenSystem::Get().Find(id_)) state->ease = ease;
  return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
  // Once the tween has begun its start value is taken, so a later delay is ignored.
  if (TweenState* state = TweenSystem::Get().Find(id_); state && !state->started)
    state->delay = std::max(seconds, 0.0f);
  return *this;
}

TweenHandle& TweenHandle::SetIgnoreTimeScale(bool ignore) {
  if (TweenState* state = TweenSystem::Get().Find(id_)) state->ignoreTimeScale = ignore;
  return *this;
}

TweenHandle& TweenHandle::SetLoops(int count, TweenLoop loop) {
  if (TweenState* state = TweenSystem::Get().Find(id_)) {
    // Any negative count means forever and 0 counts as one leg: -5 gives -1, 0 gives 1, 3 stays 3.
    state->legs = count < 0 ? -1 : std::max(count, 1);
    state->loop = loop;
  }
  return *this;
}

TweenHandle& TweenHandle::OnComplete(Behaviour& receiver, const std::string& method) {
  // The name is resolved now, so an unknown one is logged here and not at the end. Both named
  // forms share one slot, where the later one wins; the callback form has its own and runs after
  // it.
  if (TweenState* state = TweenSystem::Get().Find(id_))
    state->namedCompletion = NamedCall::On(receiver, method, kTag);
  return *this;
}

TweenHandle& TweenHandle::OnComplete(GameObject& receiver, const std::string& method) {
  if (TweenState* state = TweenSystem::Get().Find(id_))
    state->namedCompletion = NamedCall::On(receiver, method, kTag);
  return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
  if (TweenState* state = TweenSystem::Get().Find(id_)) state->completion = std::move(callback);
  return *this;
}

void TweenHandle::Cancel() {
  if (TweenState* state = TweenSystem::Get().Find(id_)) TweenSystem::Get().End(*state, false);
}

TweenHandle Tween::Move(GameObject& target, const Vector3& to, float time) {
  return Begin(&target, time, [to](GameObject* object) -> TweenState::Apply {
    Transform* transform = &object->transform();
    const Vector3 from = transform->Position();
    return [transform, from, to](float e) { transform->SetPosition(Mix(from, to, e)); };
  });
}

TweenHandle Tween::MoveLocal(GameObject& target, const Vector3& to, float time) {
  return Begin(&target, time, [to](GameObject* object) -> TweenState::Apply {
    Transform* transform = &object->transform();
    const Vector3 from = transform->LocalPosition();
    return [transform, from, to](float e) { transform->SetLocalPosition(Mix(from, to, e)); };
  });
}

TweenHandle Tween::MoveX(GameObject& target, float to, float time) { return Axis(target, to, time, false, 0); }
TweenHandle Tween::MoveY(GameObject& target, float to, float time) { return Axis(target, to, time, false, 1); }
TweenHandle Tween::MoveZ(GameObject& target, float to, float time) { return Axis(target, to, time, false, 2); }
TweenHandle Tween::MoveLocalX(GameObject& target, float to, float time) { return Axis(target, to, time, true, 0); }
TweenHandle Tween::MoveLocalY(GameObject& target, float to, float time) { return Axis(target, to, time, true, 1); }
TweenHandle Tween::MoveLocalZ(GameObject& target, float to, float time) { return Axis(target, to, time, true, 2); }

TweenHandle Tween::Scale(GameObject& target, const Vector3& to, float time) {
  return Begin(&target, time, [to](GameObject* object) -> TweenState::Apply {
    Transform* transform = &object->transform();
    const Vector3 from = transform->LocalScale();
    return [transform, from, to](float e) { transform->SetLocalScale(Mix(from, to, e)); };
  });
}

TweenHandle Tween::ScaleFrom(GameObject& target, const Vector3& from, float time) {
  return Begin(&target, time, [from](GameObject* object) -> TweenState::Apply {
    Transform* transform = &object->transform();
    const Vector3 to = transform->LocalScale();
    // The current scale must be read before this line, or the tween would run from `from` to
    // `from`. Until the delay is over the object keeps its own scale.
    transform->SetLocalScale(from);
    return [transform, from, to](float e) { transform->SetLocalScale(Mix(from, to, e)); };
  });
}

TweenHandle Tween::Rotate(GameObject& target, const Vector3& eulerTo, float time) {
  return Begin(&target, time, [eulerTo](GameObject* object) -> TweenState::Apply {
    Transform* transform = &object->transform();
    const Vector3 from = transform->EulerAngles();
    // Angles are mixed as plain numbers and take no shorter way round: from 350 to 10 the midpoint
    // is 180.
    return [transform, from, eulerTo](float e) { transform->SetEulerAngles(Mix(from, eulerTo, e)); };
  });
}

TweenHandle Tween::RotateLocal(GameObject& target, const Vector3& eulerTo, float time) {
  return Begin(&target, time, [eulerTo](GameObject* object) -> TweenState::Apply {
    Transform* transform = &object->transform();
    const Vector3 from = transform->LocalEulerAngles();
    return [transform, from, eulerTo](float e) { transform->SetLocalEulerAngles(Mix(from, eulerTo, e)); };
  });
}

TweenHandle Tween::RotateAroundLocal(GameObject& target, const Vector3& axis, float degrees, float time) {
  return Begin(&target, time, [axis, degrees](GameObject* object) -> TweenState::Apply {
    Transform* transform = &object->transform();
    const Quaternion from = transform->LocalRotation();
    return [transform, from, axis, degrees](float e) {
      // Turned from the start rotation each time, so rounding does not build up over the frames
      // and turns beyond 360 work: 720 degrees at e = 0.5 is one full turn. The turn stands on the
      // right of the product, which puts `axis` in the object's own frame.
      transform->SetLocalRotation(from * math::AngleAxis(degrees * e, axis));
    };
  });
}

// Each renderer keeps its own red, green and blue: (1, 0.5, 0, 1) faded to 0 ends at (1, 0.5, 0,
// 0). All four channels are written each frame.
TweenHandle Tween::Alpha(GameObject& target, float to, float time) {
  return Tint(
      &target, target.GetComponentsInChildren<Renderer>(true),
      [to](const engine::Color& c) { return engine::Color(c.r, c.g, c.b, to); }, time);
}

TweenHandle Tween::Alpha(Renderer& target, float to, float time) {
  return Tint(
      &target.gameObject(), {&target},
      [to](const engine::Color& c) { return engine::Color(c.r, c.g, c.b, to); }, time);
}

TweenHandle Tween::Color(GameObject& target, const engine::Color& to, float time) {
  return Tint(
      &target, target.GetComponentsInChildren<Renderer>(true), [to](const engine::Color&) { return to; },
      time);
}

TweenHandle Tween::Color(Renderer& target, const engine::Color& to, float time) {
  return Tint(
      &target.gameObject(), {&target}, [to](const engine::Color&) { return to; }, time);
}

TweenHandle Tween::Value(GameObject* owner, float from, float to, float time,
                         std::function<void(float)> update) {
  return Begin(owner, time, [from, to, update](GameObject*) -> TweenState::Apply {
    // Advance() ends a tween that gets no apply closure at once, without calling its completion.
    if (!update) return nullptr;
    return [from, to, update](float e) { update(Mix(from, to, e)); };
  });
}

void Tween::Cancel(GameObject& target, bool complete) { TweenSystem::Get().CancelTarget(target, complete); }
bool Tween::IsTweening(GameObject& target) { return TweenSystem::Get().HasTweens(target); }
void Tween::CancelAll() { TweenSystem::Get().Clear(); }
int Tween::ActiveCount() { return TweenSystem::Get().Count(); }

}  // namespace engine
