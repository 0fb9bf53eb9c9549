#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/box_collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics.h"
#include "platform/physics/register_types.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/game_object.h"
#include "support/engine_fixture.h"

namespace physics_test {

using engine::GameObject;
using engine::Vector3;

// One callback as a behaviour saw it.
struct Event {
  std::string kind;   // "CollisionEnter", "TriggerExit", ...
  std::string self;   // the receiving object
  std::string other;  // the other collider's object
  int64_t frame = 0;  // one physics step per frame in these tests
  Vector3 relativeVelocity{0.0f};
  std::vector<engine::ContactPoint> contacts;
};

// Records every collision and trigger callback of its object into a shared list.
class Recorder : public engine::Behaviour {
 public:
  static std::vector<Event>& Log();
  void OnCollisionEnter(const engine::Collision& c) override { Add("CollisionEnter", c); }
  void OnCollisionStay(const engine::Collision& c) override { Add("CollisionStay", c); }
  void OnCollisionExit(const engine::Collision& c) override { Add("CollisionExit", c); }
  void OnTriggerEnter(engine::Collider& other) override { Add("TriggerEnter", other); }
  void OnTriggerStay(engine::Collider& other) override { Add("TriggerStay", other); }
  void OnTriggerExit(engine::Collider& other) override { Add("TriggerExit", other); }

 private:
  void Add(const char* kind, const engine::Collision& c);
  void Add(const char* kind, engine::Collider& other);
};

// Events of one kind, optionally only those received by `self` from `other`.
std::vector<Event> Filter(const std::string& kind, const std::string& self = "", const std::string& other = "");
// The kinds in order, with runs of the same kind collapsed: "Enter Stay Exit".
std::string Pattern(const std::vector<Event>& events, const std::string& self, const std::string& other);

// Scenes on real Bullet worlds: one physics step per frame of 0.02 s.
class PhysicsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  static void Steps(int count);
  // A box with a box collider; with a body when mass > 0.
  static GameObject* Box(const std::string& name, const Vector3& position, const Vector3& size, float mass = 0.0f);
  static GameObject* Ball(const std::string& name, const Vector3& position, float radius, float mass = 0.0f);
  // A wide static floor whose top is at y = 0.
  static GameObject* Floor(const std::string& name = "Floor");
};

}  // namespace physics_test
