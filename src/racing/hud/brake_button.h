#pragma once
#include "platform/math/vector_math.h"
#include "platform/render/rect.h"
#include "platform/scene/ref.h"
#include "racing/hud/bool_button.h"

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

// The brake: a pad sprite that jumps under the finger and fades in while held, then glides
// back to its rest place and fades out when let go.
class BrakeButton : public BoolButton {
 public:
  static void DeclareType();

  engine::Ref<engine::SpriteRenderer> brakeRenderer;
  engine::Ref<engine::GameObject> brakeTf;
  engine::Color color;
  float currentAlpha = 0.0f;
  // The overlay camera the finger's screen point is taken through.
  engine::Ref<engine::Camera> cam;
  engine::Rect rect;
  engine::Vector3 initialPosition;

  void Init() override;
  void Start() override;
  void Update() override;
  void SetAlpha(float alpha);
  void OnTouchDown(const engine::Vector2& position) override;
  void OnTouchDrag(const engine::Vector2& position) override;

 private:
  void MoveTo(const engine::Vector2& position);
};
