#pragma once
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

namespace engine {
class TextMesh;
}

// One rolling counter of the player bar: a change rolls the shown number to the new value
// in 1/speed seconds; the per-frame update runs only while it rolls.
class PlayerInfoBarItem : public engine::Behaviour {
 public:
  static void DeclareType();
  engine::Ref<engine::TextMesh> display;
  int val = 0;
  int prevVal = 0;
  int nextVal = 0;
  float animProgress = 0.0f;
  bool isBeingAnimated = false;
  float speed = 1.0f;

  void OnCreate() override { SetEnabled(false); }
  void Update() override;

  void SetImmediate(int value);
  void SetAnimated(int value);
  void StopAnimation();
  void Refresh();
};
