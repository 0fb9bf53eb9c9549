#pragma once
#include <cstdint>

#include "core/debug/test2.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

// Development buttons that time loops: "Test" empty loops and reads of another object,
// "Test2" reading back an array and a list of 10,000,000 floats.
class Test1 : public engine::Behaviour {
 public:
  static void DeclareType();

  static constexpr int kSteps = 10000000;

  engine::Ref<Test2> test2;
  int64_t iterations = 0;  // authored, not read
  int testItemCount = 0;   // authored, not read

  void Update() override;
  void RunTest();
  void RunTest2();
};
