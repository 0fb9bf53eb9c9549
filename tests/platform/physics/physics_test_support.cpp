/*
 * Builds small scenes and keeps a log of physics callbacks for the tests that share this fixture.
 * Recorder behaviours append events to one static list, and Filter and Pattern pick out what a
 * test wants to check. SetUp and TearDown empty the list, so events do not pass from one test to
 * the next.
 */
#include "physics_test_support.h"

#include "platform/physics/collider.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/layers.h"
#include "platform/scene/register_types.h"
#include "platform/scene/world.h"
#include "platform/time/game_time.h"

namespace physics_test {

std::vector<Event>& Recorder::Log() {
  static std::vector<Event> log;
  return log;
}

// Names and contacts are copied into the event, so it stays readable after the objects are gone.
void Recorder::Add(const char* kind, const engine::Collision& c) {
  Log().push_back({kind, gameObject().Name(), c.gameObject().Name(), engine::Time::FrameCount(), c.relativeVelocity,
                   c.contacts});
}

void Recorder::Add(const char* kind, engine::Collider& other) {
  Log().push_back({kind, gameObject().Name(), other.gameObject().Name(), engine::Time::FrameCount(), Vector3(0.0f), {}});
}

// An empty name matches any object; Pattern, by contrast, compares both names exactly.
std::vector<Event> Filter(const std::string& kind, const std::string& self, const std::string& other) {
  std::vector<Event> out;
  for (const Event& e : Recorder::Log()) {
    if (e.kind != kind) continue;
    if (!self.empty() && e.self != self) continue;
    if (!other.empty() && e.other != other) continue;
    out.push_back(e);
  }
  return out;
}

std::string Pattern(const std::vector<Event>& events, const std::string& self, const std::string& other) {
  std::string pattern;
  std::string last;
  for (const Event& e : events) {
    // Skipping other pairs before touching last keeps a run whole when their events fall in
    // between: Enter, Stay, Stay, Exit gives three words.
    if (e.self != self || e.other != other) continue;
    if (e.kind == last) continue;
    last = e.kind;
    if (!pattern.empty()) pattern += ' ';
    pattern += e.kind;
  }
  return pattern;
}

void PhysicsTest::SetUp() {
  EngineTest::SetUp();
  engine::RegisterPhysicsTypes();
  // Matches the frame time that Steps passes, so that a frame runs one physics step.
  engine::Time::SetFixedFrameDelta(0.02f);
  Recorder::Log().clear();
}

void PhysicsTest::TearDown() {
  Recorder::Log().clear();
  EngineTest::TearDown();
}

void PhysicsTest::Steps(int count) { engine::FrameLoop::RunFrames(count, 0.02f); }

GameObject* PhysicsTest::Box(const std::string& name, const Vector3& position, const Vector3& size, float mass) {
  GameObject* object = GameObject::Create(name);
  object->transform().SetPosition(position);
  object->AddComponent<engine::BoxCollider>()->SetSize(size);
  // With no mass there is no Rigidbody, so the collider stays static.
  if (mass > 0.0f) object->AddComponent<engine::Rigidbody>()->SetMass(mass);
  return object;
}

GameObject* PhysicsTest::Ball(const std::string& name, const Vector3& position, float radius, float mass) {
  GameObject* object = GameObject::Create(name);
  object->transform().SetPosition(position);
  object->AddComponent<engine::SphereCollider>()->SetRadius(radius);
  if (mass > 0.0f) object->AddComponent<engine::Rigidbody>()->SetMass(mass);
  return object;
}

GameObject* PhysicsTest::Floor(const std::string& name) {
  return Box(name, Vector3(0.0f, -0.5f, 0.0f), Vector3(200.0f, 1.0f, 200.0f));
}

}  // namespace physics_test
