/*
 * Shows the pressed state kept by BoolButton on a pad sprite. Touch-down and drag put the pad
 * under the finger at once, while Update moves the alpha a little each frame and eases the pad
 * home after release. Init finds the pad and its colour and Start notes the rest position; Update
 * relies on both.
 */
#include "racing/hud/brake_button.h"

#include <algorithm>

#include "platform/reflect/type_registry.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/time/game_time.h"

namespace {
constexpr float kMinAlpha = 0.2f;
constexpr float kFadePerSecond = 2.0f;
constexpr float kReturnPerSecond = 3.0f;
// How far in front of the camera the pad sits under the finger.
constexpr float kTouchDepth = 2.0f;
}  // namespace

// Reached through BoolButton's OnCreate. The pad node is taken from the renderer's object; without
// a renderer, a node that was wired stays in use.
void BrakeButton::Init() {
  BoolButton::Init();
  if (!brakeRenderer) return;
  brakeTf.Reset(&brakeRenderer->gameObject());
  color = brakeRenderer->color;
  SetAlpha(kMinAlpha);
}

void BrakeButton::Start() {
  // Kept in local space, so the rest place moves along with the pad's parent.
  if (brakeTf) initialPosition = brakeTf->transform().LocalPosition();
}

void BrakeButton::SetAlpha(float alpha) {
  color.a = alpha;
  if (brakeRenderer) brakeRenderer->color = color;
}

void BrakeButton::OnTouchDown(const engine::Vector2& position) {
  BoolButton::OnTouchDown(position);
  MoveTo(position);
}

void BrakeButton::OnTouchDrag(const engine::Vector2& position) { MoveTo(position); }

void BrakeButton::MoveTo(const engine::Vector2& position) {
  if (!cam || !brakeTf) return;
  brakeTf->transform().SetPosition(cam->ScreenToWorldPoint(engine::Vector3(position.x, position.y, kTouchDepth)));
}

void BrakeButton::Update() {
  const float delta = engine::Time::DeltaTime();
  const float step = kFadePerSecond * delta;
  // At 0.02 s a frame the step is 0.04, and the way from 0.2 to 1 takes 0.4 s. The lower limit
  // keeps a released pad faintly visible.
  currentAlpha = std::max(kMinAlpha, engine::math::Clamp01(currentAlpha + (isPressed ? step : -step)));
  SetAlpha(currentAlpha);
  if (isPressed || !brakeTf) return;
  engine::Transform& pad = brakeTf->transform();
  // Each frame covers a share of the way that is left, 6% at 0.02 s, so the pad slows as it nears
  // home.
  pad.SetLocalPosition(engine::math::Lerp(pad.LocalPosition(), initialPosition, kReturnPerSecond * delta));
}

void BrakeButton::DeclareType() {
  engine::Reflect<BrakeButton>("BrakeButton")
      .Base<BoolButton>()
      .Field("brakeRenderer", &BrakeButton::brakeRenderer)
      .Field("brakeTf", &BrakeButton::brakeTf)
      .Field("color", &BrakeButton::color)
      .Field("currentAlpha", &BrakeButton::currentAlpha)
      .Field("cam", &BrakeButton::cam)
      .Field("rect", &BrakeButton::rect)
      .Field("initialPosition", &BrakeButton::initialPosition);
}
