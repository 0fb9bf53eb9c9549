#pragma once
#include <cstdint>

#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

namespace engine {
class Rigidbody;
}

// A development button, "Test", that times writing a node's position and a body's velocity on
// every step against writing them once after working on a copy.
class TransformTest : public engine::Behaviour {
 public:
  static void DeclareType();

  static constexpr int64_t kSteps = 10000001;

  engine::Ref<engine::GameObject> tf;
  engine::Ref<engine::Rigidbody> rb;
  int64_t iterations = 0;  // authored, not read

  void Update() override;
  // Each loop adds (1, 1, 1) and (-1, -1, -1) in turn, an odd number of times: each leaves
  // what it works on (1, 1, 1) further on.
  void RunLoops();
};
