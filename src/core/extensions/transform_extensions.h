#pragma once
#include "platform/scene/transform.h"

// One-component setters: each reads the whole vector, replaces one component and writes it back.
class TransformExtensions {
 public:
  // World position first, then world rotation.
  static void CopyPosRotFrom(engine::Transform& target, const engine::Transform& source);
  static void SetLocalPositionX(engine::Transform& node, float x);
  static void SetLocalPositionY(engine::Transform& node, float y);
  static void SetPositionX(engine::Transform& node, float x);
  static void SetPositionY(engine::Transform& node, float y);
  static void SetLocalEulerY(engine::Transform& node, float degrees);
  static void SetLocalEulerZ(engine::Transform& node, float degrees);
  static void AddLocalEulerY(engine::Transform& node, float degrees);
};
