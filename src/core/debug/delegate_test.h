#pragma once
#include <cstdint>
#include <functional>

#include "platform/scene/behaviour.h"

// A development button, "Test", that times adding 20,000,000 to `plus` at once against
// 10,000,000 calls through a callback adding 2.
class DelegateTest : public engine::Behaviour {
 public:
  static void DeclareType();

  static constexpr int kCalls = 10000000;
  static constexpr int64_t kTotal = 20000000;

  int tries = 0;  // authored, not read
  int64_t plus = 0;
  std::function<void(int)> methodDel = [this](int amount) { plus += amount; };

  void Update() override;
  void RunTries();
};
