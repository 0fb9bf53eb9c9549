#pragma once
#include "platform/math/vector_math.h"
#include "platform/scene/behaviour.h"

// A control driven by one finger of many through MTouchSCamController. Positions are screen
// pixels from the bottom-left corner.
class MultiTouchable : public engine::Behaviour {
 public:
  static void DeclareType();

  virtual void OnTouchDown(const engine::Vector2& position) {}
  virtual void OnTouchDrag(const engine::Vector2& position) {}
  virtual void OnTouchUp() {}
};
