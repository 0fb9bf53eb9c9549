/*
 * Declares a behaviour that is reached through `instance`, aimed once with SetTarget and then
 * moves its own node, held in `tf`, on each LateUpdate.
 */
#pragma once
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

// The minimap's camera: hovers `height` above the followed car.
class MinimapCam : public engine::Behaviour {
 public:
  static void DeclareType();

  static engine::Ref<MinimapCam> instance;

  engine::Ref<engine::GameObject> tf;
  engine::Ref<engine::GameObject> target;
  float height = 100;

  void OnCreate() override;
  void OnDestroy() override;
  void LateUpdate() override;

  void SetTarget(engine::GameObject& node);
};
