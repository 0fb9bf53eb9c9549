/*
 * Draws the button each frame and, on a press, runs three timed tries within that update. The loop
 * of callback calls sits between two single additions, so the direct cost is logged both before
 * and after it.
 */
#include "core/debug/delegate_test.h"

#include "core/debug/stopwatch.h"
#include "platform/base/log.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/debug_gui.h"

void DelegateTest::Update() {
  if (engine::DebugGui::Button(engine::Rect{0, 0, 100, 100}, "Test")) RunTries();
}

void DelegateTest::RunTries() {
  Stopwatch watch;
  plus += kTotal;
  engine::Log::Info(engine::Str("Try 1: ", watch.ElapsedMilliseconds()));
  // Zeroed so that the next try also ends at 20,000,000, here as 10,000,000 calls of 2.
  plus = 0;
  watch.Restart();
  for (int i = 0; i < kCalls; ++i) methodDel(2);
  engine::Log::Info(engine::Str("Try 2: ", watch.ElapsedMilliseconds()));
  plus = 0;
  watch.Restart();
  plus += kTotal;
  engine::Log::Info(engine::Str("Try 3: ", watch.ElapsedMilliseconds()));
}

void DelegateTest::DeclareType() {
  engine::Reflect<DelegateTest>("DelegateTest")
      .Base<engine::Behaviour>()
      .Field("tries", &DelegateTest::tries)
      .Field("plus", &DelegateTest::plus);
}
