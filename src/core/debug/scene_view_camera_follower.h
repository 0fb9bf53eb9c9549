#pragma once
#include "platform/scene/behaviour.h"
#include "platform/scene/transform.h"

// A hook for following a car with an editor view; there is no editor view, so it does nothing.
class SceneViewCameraFollower : public engine::Behaviour {
 public:
  static void DeclareType();

  static void SetTarget(engine::Transform*) {}
};
