#pragma once
#include <memory>

#include "platform/math/vector_math.h"
#include "platform/render/material.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"
#include "platform/schedule/routine.h"

// A text countdown: "3", "2", "1", "GO!" one per second, each popping in and fading out, then
// the object switches itself off. It runs whenever its object is switched on.
class Countdown : public engine::Behaviour {
 public:
  static void DeclareType();

  // One tween of a step: its target value, length and delay in seconds.
  struct TweenSettings {
    float value = 0;
    float time = 0;
    float delay = 0;
  };

  engine::Ref<engine::GameObject> tf;
  engine::Ref<engine::GameObject> go;
  engine::Vector3 initialScale{1.0f};
  std::shared_ptr<engine::Material> mat;
  engine::Ref<engine::TextMesh> display;
  TweenSettings fadeIn{1.0f, 0.15f, 0.0f};
  // `value` is the fraction of the scale each step grows from.
  TweenSettings scaleFrom{0.5f, 0.3f, 0.0f};
  TweenSettings fadeOut{0.0f, 0.15f, 0.2f};
  int seconds = 4;

  static constexpr float stepTime = 1.0f;
  static constexpr const char* goText = "GO!";

  // Takes the text, its material and the authored scale (once).
  void Init();
  void OnEnable() override;
  void Play(int steps);
  // Switches it off at once, its tweens stopped.
  void Reset();
  engine::Routine CountdownRoutine();

 private:
  void SetAlpha(float alpha);
  bool initialized = false;
};
