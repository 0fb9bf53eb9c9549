#pragma once
#include <string>

#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

// What a button calls: a method of another behaviour, by name. The call runs after the frame's
// update, never inside the touch handling. A button without a target, or a name the target's
// type does not know, logs an error naming it.
struct ButtonTarget {
  static void Call(const engine::Behaviour& button, const engine::Ref<engine::Behaviour>& control,
                   const std::string& methodToCall);
};
