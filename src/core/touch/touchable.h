#pragma once
#include "platform/scene/behaviour.h"

// A control driven by one finger through STouchSCamController. A control that needs the touch's
// position reads it from the input itself.
class Touchable : public engine::Behaviour {
 public:
  static void DeclareType();

  virtual void OnTouchDown() {}
  // The touch moved, wherever it is now.
  virtual void OnTouchDrag() {}
  // The touch ended or was cancelled, or the dispatcher let go of it.
  virtual void OnTouchUp() {}
};
