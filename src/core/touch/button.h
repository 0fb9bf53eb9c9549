#pragma once
#include <string>

#include "core/touch/touchable.h"
#include "platform/scene/ref.h"

// Calls `control`'s method named `methodToCall` when touched.
class Button : public Touchable {
 public:
  static void DeclareType();

  engine::Ref<engine::Behaviour> control;
  std::string methodToCall;

  void OnTouchDown() override;
};
