/*
 * Runs a ring gate through its states: dark, lighting up, lit, fading out. Toggle records the
 * wanted state, starts the tweens and schedules FadeFinished, which applies that state to the
 * component, the rings and the object. While the object is active, Update spins the rings and
 * turns their group with the camera. Passed reports the gate through the static PassedEvent, which
 * a checkpoint set listens to. Layout capture has to come before the first scale or rotation
 * change, so both Start and Toggle ask for it.
 */
#include "racing/track/checkpoint.h"

#include "core/extensions/script_extensions.h"
#include "platform/animation/renderer_color.h"
#include "platform/animation/tween.h"
#include "platform/base/global_state.h"
#include "platform/base/log.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/enum_field.h"
#include "platform/scene/game_object.h"
#include "platform/time/game_time.h"
#include "racing/cameras/follow_camera.h"

engine::Event<int, bool> Checkpoint::PassedEvent;

namespace {
const engine::GlobalState::SignUp reset([] {
  Checkpoint::PassedEvent.Clear();
});
}  // namespace

namespace {

constexpr engine::EnumName<CheckpointPassType> kPassTypeNames[] = {
    {CheckpointPassType::Perfect, "Perfect"},
    {CheckpointPassType::Fail, "Fail"},
};

void SetAlpha(engine::Renderer& renderer, float alpha) {
  engine::Color color;
  // A renderer without a readable colour is left as it is.
  if (!engine::GetRendererColor(renderer, color)) return;
  color.a = alpha;
  engine::SetRendererColor(renderer, color);
}

// Null while there is no follow camera, so callers must be ready to ask again.
engine::GameObject* FollowCameraNode() {
  FollowCamera* camera = FollowCamera::instance.Get();
  return camera ? camera->camTransform.Get() : nullptr;
}

}  // namespace

bool ReadField(const engine::Json& json, CheckpointPassType& value, engine::LoadContext&) {
  return engine::ReadEnumField(json, value, kPassTypeNames);
}

engine::Json WriteField(const CheckpointPassType& value, engine::SaveContext&) {
  return engine::WriteEnumField(value, kPassTypeNames);
}

// The rest pose is taken once; a second capture during a tween or spin would store a changed scale
// or rotation as the authored one.
void Checkpoint::CaptureLayout() {
  if (layoutCaptured) return;
  layoutCaptured = true;
  ringTransforms.clear();
  ringRotations.clear();
  for (const engine::Ref<engine::Renderer>& ring : rings) {
    // A missing ring still gets a null entry and an identity rotation, which keeps both lists in
    // step with each other and with `rings`.
    engine::GameObject* node = ring ? &ring->gameObject() : nullptr;
    ringTransforms.emplace_back(node);
    ringRotations.push_back(node ? node->transform().LocalRotation() : engine::math::Identity());
  }
  camTransform.Reset(FollowCameraNode());
  if (ringParent) initialScale = ringParent->transform().LocalScale();
}

void Checkpoint::Start() {
  CaptureLayout();
  // A gate toggled on before its Start keeps its light; the others begin dark and inactive.
  if (!activated) {
    SetEnabled(false);
    SetRingsEnabled(false);
    gameObject().SetActive(false);
  }
}

// Runs while the gate is shown: lit, or still fading out.
void Checkpoint::Update() {
  // Higher gates spin faster: gate 0 turns at 40 degrees per second, gate 2 at 120.
  rotationAngle += engine::Time::DeltaTime() * spinSpeed * static_cast<float>(num + 1);
  // The camera may come up after the gates; without one the rings keep their authored facing.
  if (!camTransform) camTransform.Reset(FollowCameraNode());
  if (ringParent && camTransform) {
    yRotationAngle = camTransform->transform().EulerAngles().y;
    // Only the yaw is taken over, so the rings stay upright when the camera pitches or rolls.
    ringParent->transform().SetRotation(engine::math::Euler(0.0f, yRotationAngle, 0.0f));
  }
  for (size_t i = 0; i < ringTransforms.size(); ++i) {
    engine::GameObject* ring = ringTransforms[i].Get();
    if (!ring) continue;
    // The first ring turns one way and the others the opposite way. The angle is applied to the
    // stored rotation, not the current one, so errors do not build up over frames.
    const float angle = i == 0 ? rotationAngle : -rotationAngle;
    ring->transform().SetLocalRotation(ringRotations[i] * engine::math::AngleAxis(angle, engine::Vector3(0, 0, 1)));
  }
}

void Checkpoint::Passed(CheckpointPassType type) {
  if (passed) return;
  // Marked first, so that a listener reacting to the pass cannot count the gate twice.
  passed = true;
  engine::Fire(PassedEvent, num, type == CheckpointPassType::Perfect);
}

void Checkpoint::Toggle(bool enable) {
  engine::Log::Info(engine::Str("Togglin: ", num, " ", enable ? "YES" : "NO"));
  // Set before the early returns below, because Start and FadeFinished read it even when no
  // transition begins here.
  activated = enable;
  // The set can toggle a gate before the gate's Start has run, and the tweens below need the
  // authored scale.
  CaptureLayout();
  engine::GameObject& self = gameObject();
  if (enable) {
    // An active object gets no second lighting. After gate 0 is passed, gates 1 and 2 are toggled
    // on, but gate 1 has been lit since the beginning and returns here.
    if (self.ActiveSelf()) return;
    // A gate without its ring group still lights its zones, so the run can go on past it.
    self.SetActive(true);
    SetEnabled(true);
    for (const engine::Ref<engine::Renderer>& ring : rings) {
      if (!ring) continue;
      ring->SetEnabled(true);
      // The rings start invisible, so the alpha tween fades them in instead of letting them appear
      // at full strength.
      SetAlpha(*ring, 0.0f);
    }
    if (ringParent) {
      engine::GameObject& group = *ringParent;
      // A darkening still under way would fight the lighting.
      engine::Tween::Cancel(group);
      // With an authored scale of 1 the group starts at 1.3 and shrinks to 1 in 0.5 s, while the
      // fade takes 1 s.
      group.transform().SetLocalScale(initialScale * popScale);
      engine::Tween::Scale(group, initialScale, litScaleTime);
      engine::Tween::Alpha(group, 1.0f, litFadeTime);
    }
    ScriptExtensions::Reinvoke(this, &Checkpoint::FadeFinished, litTransitionTime);
  } else {
    if (!self.ActiveSelf()) return;
    if (ringParent) {
      engine::GameObject& group = *ringParent;
      // A lighting tween still running would pull scale and alpha the other way.
      engine::Tween::Cancel(group);
      engine::Tween::Scale(group, initialScale * popScale, darkTransitionTime);
      engine::Tween::Alpha(group, 0.0f, darkTransitionTime);
    }
    // The object must stay active until the 0.5 s fade is over; deactivating it at once would hide
    // the fade.
    ScriptExtensions::Reinvoke(this, &Checkpoint::FadeFinished, darkTransitionTime);
  }
}

void Checkpoint::FadeFinished() {
  // Reads the last requested state, not the transition that scheduled the call, so a late call
  // cannot bring back an outdated one.
  SetEnabled(activated);
  SetRingsEnabled(activated);
  gameObject().SetActive(activated);
}

void Checkpoint::SetRingsEnabled(bool enabled) {
  for (const engine::Ref<engine::Renderer>& ring : rings) {
    if (ring) ring->SetEnabled(enabled);
  }
}

void Checkpoint::DeclareType() {
  engine::Reflect<Checkpoint>("Checkpoint")
      .Base<engine::Behaviour>()
      .Field("ringParent", &Checkpoint::ringParent)
      .Field("rings", &Checkpoint::rings)
      .Field("num", &Checkpoint::num)
      .Field("yRotationAngle", &Checkpoint::yRotationAngle)
      .Method("FadeFinished", &Checkpoint::FadeFinished);
}
