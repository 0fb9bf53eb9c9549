/*
 * Runs one busy scene twice in the same process and requires the same bits both times. Each run
 * resets the world, the clock and the event log, builds the scene, steps it 300 times, then
 * captures the bodies with State and the log with Events. Whatever carries over from the first
 * run, or depends on addresses or timing, can show up as a difference.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "physics_test_support.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/collider.h"
#include "platform/scene/world.h"
#include "platform/time/game_time.h"

namespace physics_test {
namespace {

using engine::Rigidbody;

class DeterminismTest : public PhysicsTest {};

// Slides its kinematic body back and forth across the floor.
class Shuttle : public engine::Behaviour {
 public:
  void FixedUpdate() override {
    const float t = static_cast<float>(engine::Time::FrameCount());
    // The position depends on the frame count alone, swinging 4 to either side of x = 0. The clock
    // therefore has to restart for the second run, or the shuttle would begin at another phase.
    transform().SetPosition(Vector3(std::sin(t * 0.05f) * 4.0f, 0.5f, 6.0f));
  }
};

// Builds the same busy scene every time: a floor, a ramp, a wall, a stack, thrown balls, a
// compound body and a kinematic shuttle.
void BuildScene() {
  GameObject* floor = GameObject::Create("Floor");
  floor->transform().SetPosition(Vector3(0, -0.5f, 0));
  floor->AddComponent<engine::BoxCollider>()->SetSize(Vector3(100, 1, 100));
  floor->AddComponent<Recorder>();
  GameObject* ramp = GameObject::Create("Ramp");
  ramp->transform().SetPosition(Vector3(-6, 1, 0));
  ramp->transform().SetRotation(engine::math::Euler(0, 0, 25));
  ramp->AddComponent<engine::BoxCollider>()->SetSize(Vector3(8, 0.5f, 6));
  GameObject* wall = GameObject::Create("Wall");
  wall->transform().SetPosition(Vector3(8, 1, 0));
  wall->AddComponent<engine::BoxCollider>()->SetSize(Vector3(1, 2, 20));
  for (int i = 0; i < 5; ++i) {
    GameObject* box = GameObject::Create("Stack" + std::to_string(i));
    // Each box sits 0.05 further along x and 1.02 higher than the one below, and weighs more: box
    // 4 starts at x 0.2, y 4.58 with mass 5. The leaning, top-heavy stack gives the solver many
    // coupled contacts.
    box->transform().SetPosition(Vector3(0.05f * i, 0.5f + 1.02f * i, 0));
    box->AddComponent<engine::BoxCollider>();
    box->AddComponent<Rigidbody>()->SetMass(1.0f + i);
    box->AddComponent<Recorder>();
  }
  for (int i = 0; i < 4; ++i) {
    GameObject* ball = GameObject::Create("Ball" + std::to_string(i));
    ball->transform().SetPosition(Vector3(-8.0f + i, 4.0f + i, -1.0f + 0.5f * i));
    ball->AddComponent<engine::SphereCollider>()->SetRadius(0.3f + 0.05f * i);
    auto* body = ball->AddComponent<Rigidbody>();
    body->SetVelocity(Vector3(6.0f, 1.0f * i, 0.5f));
    body->SetAngularVelocity(Vector3(0.1f * i, 2.0f, 0));
    ball->AddComponent<Recorder>();
  }
  GameObject* car = GameObject::Create("Car");
  car->transform().SetPosition(Vector3(3, 2, -4));
  car->transform().SetRotation(engine::math::Euler(5, 30, 10));
  // This body gets its shapes from the two children below, a box and a capsule.
  car->AddComponent<Rigidbody>()->SetMass(800.0f);
  car->AddComponent<Recorder>();
  GameObject* hull = GameObject::Create("Hull");
  hull->transform().SetParent(&car->transform(), false);
  hull->AddComponent<engine::BoxCollider>()->SetSize(Vector3(2, 0.6f, 4));
  GameObject* cabin = GameObject::Create("Cabin");
  cabin->transform().SetParent(&car->transform(), false);
  cabin->transform().SetLocalPosition(Vector3(0, 0.6f, -0.5f));
  auto* capsule = cabin->AddComponent<engine::CapsuleCollider>();
  capsule->SetDirection(2);
  capsule->SetHeight(2.5f);
  capsule->SetRadius(0.4f);
  GameObject* shuttle = GameObject::Create("Shuttle");
  shuttle->transform().SetPosition(Vector3(0, 0.5f, 6));
  shuttle->AddComponent<engine::BoxCollider>()->SetSize(Vector3(1, 1, 1));
  shuttle->AddComponent<Rigidbody>()->SetKinematic(true);
  shuttle->AddComponent<Shuttle>();
}

std::vector<float> State() {
  std::vector<float> state;
  for (Rigidbody* body : engine::World::Get().FindObjectsOfType<Rigidbody>()) {
    const Vector3 p = body->transform().Position();
    const engine::Quaternion q = body->transform().Rotation();
    const Vector3 v = body->Velocity();
    const Vector3 w = body->AngularVelocity();
    // Thirteen floats per body: position, rotation, velocity and spin. The eleven bodies of the
    // scene give 143. Bodies are written in the order the world returns them, so a change in that
    // order also counts as a difference.
    state.insert(state.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z, v.x, v.y, v.z, w.x, w.y, w.z});
  }
  return state;
}

std::string Events() {
  std::string text;
  for (const Event& e : Recorder::Log()) {
    text += e.kind + " " + e.self + " " + e.other + " " + std::to_string(e.frame) + " ";
    uint32_t bits[3];
    // The velocity is written as raw bits, since decimal text would round away small differences;
    // 1.0f becomes 1065353216. The copy relies on the vector starting with three packed 32-bit
    // floats.
    std::memcpy(bits, &e.relativeVelocity, sizeof(bits));
    text += std::to_string(bits[0]) + "," + std::to_string(bits[1]) + "," + std::to_string(bits[2]) + "\n";
  }
  return text;
}

TEST_F(DeterminismTest, TheSameInputsTwiceGiveBitIdenticalStates) {
  std::vector<float> states[2];
  std::string events[2];
  for (int run = 0; run < 2; ++run) {
    engine::World::Get().Reset();
    engine::Time::Reset();
    // Without this the second text would also hold the first run's events.
    Recorder::Log().clear();
    BuildScene();
    Steps(300);
    states[run] = State();
    events[run] = Events();
  }
  // Equal sizes are asserted first because memcmp reads the first run's length from both buffers.
  ASSERT_EQ(states[0].size(), states[1].size());
  ASSERT_FALSE(states[0].empty());
  // Comparing bytes is stricter than comparing floats: 0.0 and -0.0 count as different.
  EXPECT_EQ(std::memcmp(states[0].data(), states[1].data(), states[0].size() * sizeof(float)), 0);
  EXPECT_EQ(events[0], events[1]);
  // Guards against a match between two nearly empty logs. The log holds the second run's events
  // here.
  EXPECT_GT(Recorder::Log().size(), 100u);
}

}  // namespace
}  // namespace physics_test
