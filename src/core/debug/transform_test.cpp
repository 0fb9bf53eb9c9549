/*
 * On a press, times two loops on a node's position and two on a body's velocity. In each pair the
 * first loop reads and writes through the object on every step, and the second works on a local
 * copy that is written back once. Either reference may be unset: its pair is then skipped with a
 * warning and the other still runs.
 */
#include "core/debug/transform_test.h"

#include "core/debug/stopwatch.h"
#include "platform/base/log.h"
#include "platform/physics/rigidbody.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/debug_gui.h"

namespace {

// Even steps go forward and odd ones back, so steps 0, 1 and 2 sum to (1, 1, 1). The loops end on
// the even step 10,000,000.
engine::Vector3 StepAt(int64_t i) {
  return i % 2 == 0 ? engine::Vector3(1, 1, 1) : engine::Vector3(-1, -1, -1);
}

}  // namespace

void TransformTest::Update() {
  if (engine::DebugGui::Button(engine::Rect{0, 0, 100, 100}, "Test")) RunLoops();
}

void TransformTest::RunLoops() {
  Stopwatch watch;
  if (engine::GameObject* node = tf.Get()) {
    engine::Transform& t = node->transform();
    watch.Restart();
    for (int64_t i = 0; i < kSteps; ++i) t.SetPosition(t.Position() + StepAt(i));
    engine::Log::Info(engine::Str("Test 1: ", watch.ElapsedMilliseconds()));
    watch.Restart();
    // The one read and the one write back fall inside the timed span, so Test 2 counts them too.
    engine::Vector3 position = t.Position();
    for (int64_t i = 0; i < kSteps; ++i) position += StepAt(i);
    t.SetPosition(position);
    engine::Log::Info(engine::Str("Test 2: ", watch.ElapsedMilliseconds()));
  } else {
    engine::Log::Warning("[TransformTest] No node to move");
  }
  if (engine::Rigidbody* body = rb.Get()) {
    // Restarted here so that the position loops do not count towards Test 3.
    watch.Restart();
    for (int64_t i = 0; i < kSteps; ++i) body->SetVelocity(body->Velocity() + StepAt(i));
    engine::Log::Info(engine::Str("Test 3: ", watch.ElapsedMilliseconds()));
    watch.Restart();
    engine::Vector3 velocity = body->Velocity();
    for (int64_t i = 0; i < kSteps; ++i) velocity += StepAt(i);
    body->SetVelocity(velocity);
    engine::Log::Info(engine::Str("Test 4: ", watch.ElapsedMilliseconds()));
  } else {
    engine::Log::Warning("[TransformTest] No body to push");
  }
}

void TransformTest::DeclareType() {
  engine::Reflect<TransformTest>("TransformTest")
      .Base<engine::Behaviour>()
      .Field("tf", &TransformTest::tf)
      .Field("rb", &TransformTest::rb)
      .Field("iterations", &TransformTest::iterations);
}
