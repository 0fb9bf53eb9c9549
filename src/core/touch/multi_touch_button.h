#pragma once
#include <string>

#include "core/touch/multi_touchable.h"
#include "platform/scene/ref.h"

// Calls `control`'s method named `methodToCall` when a finger goes down on it.
class MultiTouchButton : public MultiTouchable {
 public:
  static void DeclareType();

  engine::Ref<engine::Behaviour> control;
  std::string methodToCall;

  void OnTouchDown(const engine::Vector2& position) override;
};
