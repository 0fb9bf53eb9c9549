#pragma once
#include "platform/physics/rigidbody.h"

class RigidbodyExtensions {
 public:
  // The body's right direction: its rotation applied to the unit x axis.
  static engine::Vector3 GetRight(const engine::Rigidbody& body) {
    return body.Rotation() * engine::Vector3(1.0f, 0.0f, 0.0f);
  }
};
