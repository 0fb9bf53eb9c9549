#pragma once
#include "core/touch/multi_touchable.h"

// A hold button of the race controls: pressed while a finger is on it. One with `keepPressed`
// reads pressed when nobody touches it.
class BoolButton : public MultiTouchable {
 public:
  static void DeclareType();

  bool isPressed = false;
  bool keepPressed = false;

  void OnCreate() override { Init(); }
  void OnTouchDown(const engine::Vector2& position) override;
  void OnTouchUp() override;
  virtual void Init();
  // Switching a held button off releases it.
  void Toggle(bool enable);
};
