#pragma once
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

// Shows what the physics sees ahead of a node: every frame a grid of 101 x 3 rays along the
// node's forward direction, drawn as debug lines (green to a hit with the hit's normal in
// yellow, red for a miss).
class DebugRaycaster : public engine::Behaviour {
 public:
  static void DeclareType();

  engine::Ref<engine::GameObject> tf;  // its own object unless set
  float distance = 5.0f;
  float factor = 0.05f;  // spacing of the grid

  void OnCreate() override;
  void Update() override;
};
