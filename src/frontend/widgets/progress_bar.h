#pragma once
#include "platform/math/vector_math.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

namespace engine {
class Transform;
}

// A fill bar scaled along x. Animated, it runs from its value to the target in 1/speed
// seconds, wrapping past full (with the level sound) once per whole unit.
class ProgressBar : public engine::Behaviour {
 public:
  static void DeclareType();
  float val = 0.0f;
  float prevVal = 0.0f;
  float nextVal = 0.0f;
  float targetVal = 0.0f;
  bool isWrappingAround = false;
  float animProgress = 0.0f;
  bool isBeingAnimated = false;
  float speed = 1.0f;
  engine::Ref<engine::GameObject> bar;
  engine::Vector3 barInitialScale{1.0f};
  float lastFrameVal = 0.0f;

  void OnCreate() override;
  void Update() override;

  void SetImmediate(float value);
  void SetAnimated(float value);
  void StopAnimation(bool forced);
  void Refresh();
};
