/*
 * Draws two buttons side by side and runs the pressed one's test inside that frame's update, so
 * the frame lasts until its loops are done. Each test reuses one stopwatch, restarted before a
 * loop and logged right after it, and ends by logging the last value read.
 */
#include "core/debug/test1.h"

#include <charconv>
#include <string>
#include <vector>

#include "core/debug/stopwatch.h"
#include "platform/base/log.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/debug_gui.h"

namespace {

// Shortest text that reads back as the same float ("2", "9999999").
std::string FloatText(float value) {
  // No float's shortest form comes near 32 characters. to_chars adds no terminating null, so the
  // string is built from the end pointer it returns.
  char text[32];
  const auto end = std::to_chars(text, text + sizeof(text), value).ptr;
  return std::string(text, end);
}

void LogTime(const char* prefix, const Stopwatch& watch) {
  engine::Log::Info(engine::Str(prefix, watch.ElapsedMilliseconds()));
}

}  // namespace

void Test1::Update() {
  if (engine::DebugGui::Button(engine::Rect{0, 0, 100, 100}, "Test")) RunTest();
  if (engine::DebugGui::Button(engine::Rect{100, 0, 100, 100}, "Test2")) RunTest2();
}

void Test1::RunTest() {
  Stopwatch watch;
  for (int i = 0; i < kSteps; ++i) {
  }
  LogTime("Test1-1: ", watch);
  watch.Restart();
  for (int i = 0; i < kSteps; ++i) {
  }
  LogTime("Test1-2: ", watch);
  // Fetched once, ahead of the timed loop, so that the loop holds just the reads. With no object
  // set, the first two timings are already logged and the third is left out.
  const Test2* other = test2.Get();
  if (!other) {
    engine::Log::Warning("[Test1] No test2 to read");
    return;
  }
  // Kept in memory so that the reads are not optimised away.
  volatile float value = 0.0f;
  watch.Restart();
  for (int i = 0; i < kSteps; ++i) value = other->SomeFloat();
  LogTime("Test1-3: ", watch);
  engine::Log::Info(FloatText(value));
}

void Test1::RunTest2() {
  // One is sized up front and filled by index, the other grows by push_back, and both are full
  // before the stopwatch exists, so filling is not timed. Every index is below 2^24 (16,777,216),
  // so a float holds it exactly and the last one read is 9999999.
  std::vector<float> array(kSteps);
  std::vector<float> list;
  for (int i = 0; i < kSteps; ++i) {
    array[static_cast<size_t>(i)] = static_cast<float>(i);
    list.push_back(static_cast<float>(i));
  }
  volatile float value = 0.0f;
  Stopwatch watch;
  for (size_t i = 0; i < array.size(); ++i) value = array[i];
  LogTime("Test2-array-1: ", watch);
  watch.Restart();
  // Size taken once here, where the loop before asks for it on every step.
  const size_t length = array.size();
  for (size_t i = 0; i < length; ++i) value = array[i];
  LogTime("Test2-array-2: ", watch);
  watch.Restart();
  for (float item : array) value = item;
  LogTime("Test2-array-3: ", watch);
  watch.Restart();
  for (size_t i = 0; i < list.size(); ++i) value = list[i];
  LogTime("Test2-list-1: ", watch);
  watch.Restart();
  const size_t count = list.size();
  for (size_t i = 0; i < count; ++i) value = list[i];
  LogTime("Test2-list-2: ", watch);
  watch.Restart();
  for (float item : list) value = item;
  LogTime("Test2-list-3: ", watch);
  engine::Log::Info(FloatText(value));
}

void Test1::DeclareType() {
  engine::Reflect<Test1>("Test1")
      .Base<engine::Behaviour>()
      .Field("test2", &Test1::test2)
      .Field("iterations", &Test1::iterations)
      .Field("testItemCount", &Test1::testItemCount);
}
