#include <gtest/gtest.h>

#include "physics_test_support.h"
#include "platform/physics/collider.h"
#include "platform/scene/world.h"

namespace physics_test {
namespace {

using engine::Rigidbody;

class TriggerTest : public PhysicsTest {};

// Moves its object along +x by a fixed amount per step, as scripted traffic does.
class Mover : public engine::Behaviour {
 public:
  float perStep = 0.2f;
  void FixedUpdate() override { transform().Translate(Vector3(perStep, 0, 0), engine::Space::World); }
};

GameObject* Gate(const std::string& name) {
  GameObject* gate = GameObject::Create(name);
  auto* box = gate->AddComponent<engine::BoxCollider>();
  box->SetSize(Vector3(1, 4, 4));
  box->SetTrigger(true);
  gate->AddComponent<Recorder>();
  return gate;
}

TEST_F(TriggerTest, AMovingTriggerOfAKinematicBodyEntersStaysAndExits) {
  Gate("Gate");
  GameObject* car = GameObject::Create("Car");
  car->transform().SetPosition(Vector3(-5, 0, 0));
  car->AddComponent<Rigidbody>()->SetKinematic(true);
  car->AddComponent<Mover>();
  car->AddComponent<Recorder>();
  GameObject* sensor = GameObject::Create("Sensor");
  sensor->transform().SetParent(&car->transform(), false);
  auto* sphere = sensor->AddComponent<engine::SphereCollider>();
  sphere->SetRadius(0.5f);
  sphere->SetTrigger(true);
  sensor->AddComponent<Recorder>();

  Steps(60);  // from x = -5 to x = 7
  EXPECT_EQ(Pattern(Recorder::Log(), "Gate", "Sensor"), "TriggerEnter TriggerStay TriggerExit");
  EXPECT_EQ(Pattern(Recorder::Log(), "Sensor", "Gate"), "TriggerEnter TriggerStay TriggerExit");
  const auto enter = Filter("TriggerEnter", "Gate", "Sensor");
  const auto exit = Filter("TriggerExit", "Gate", "Sensor");
  ASSERT_EQ(enter.size(), 1u);
  ASSERT_EQ(exit.size(), 1u);
  // Overlap from x = -1 to x = 1 (sphere and gate half widths): about ten steps of 0.2.
  EXPECT_NEAR(static_cast<double>(exit[0].frame - enter[0].frame), 10.0, 1.5);
  // The body's own object hears its trigger's overlaps too, in the same steps.
  EXPECT_EQ(Pattern(Recorder::Log(), "Car", "Gate"), "TriggerEnter TriggerStay TriggerExit");
  EXPECT_EQ(Filter("TriggerEnter", "Car", "Gate")[0].frame, enter[0].frame);
  EXPECT_TRUE(Filter("CollisionEnter").empty());
}

TEST_F(TriggerTest, ABodyFallingThroughAStaticTriggerIsReportedToBothObjects) {
  Gate("Gate");
  GameObject* ball = Ball("Ball", Vector3(0, 4, 0), 0.25f, 1.0f);
  ball->AddComponent<Recorder>();
  Steps(60);
  EXPECT_EQ(Pattern(Recorder::Log(), "Gate", "Ball"), "TriggerEnter TriggerStay TriggerExit");
  EXPECT_EQ(Pattern(Recorder::Log(), "Ball", "Gate"), "TriggerEnter TriggerStay TriggerExit");
  EXPECT_LT(ball->transform().Position().y, -2.0f);  // a trigger does not hold it up
}

TEST_F(TriggerTest, StaticTriggersOverlappingStaticCollidersStayQuiet) {
  Gate("Gate");
  GameObject* block = Box("Block", Vector3(0, 0, 0), Vector3(2.0f));
  block->AddComponent<Recorder>();
  Gate("OtherGate");
  Steps(5);
  EXPECT_TRUE(Recorder::Log().empty());
}

TEST_F(TriggerTest, ABodysOwnTriggerDoesNotReportItsOwnBody) {
  GameObject* car = Box("Car", Vector3(0, 5, 0), Vector3(1.0f), 1.0f);
  car->GetComponent<Rigidbody>()->SetUseGravity(false);
  car->AddComponent<Recorder>();
  GameObject* sensor = GameObject::Create("Sensor");
  sensor->transform().SetParent(&car->transform(), false);
  auto* box = sensor->AddComponent<engine::BoxCollider>();
  box->SetSize(Vector3(3.0f));
  box->SetTrigger(true);
  Steps(5);
  EXPECT_TRUE(Recorder::Log().empty());
  EXPECT_EQ(box->AttachedRigidbody(), car->GetComponent<Rigidbody>());
}

TEST_F(TriggerTest, ADestroyedTriggerPartnerEndsNothingAndCrashesNothing) {
  Gate("Gate");
  GameObject* ball = Ball("Ball", Vector3(0, 0, 0), 0.25f, 1.0f);
  ball->GetComponent<Rigidbody>()->SetUseGravity(false);
  Steps(3);
  ASSERT_EQ(Filter("TriggerEnter", "Gate", "Ball").size(), 1u);
  engine::World::Get().Destroy(ball);
  Steps(3);
  EXPECT_TRUE(Filter("TriggerExit", "Gate", "Ball").empty());
  EXPECT_EQ(Filter("TriggerStay", "Gate", "Ball").size(), 2u);
}

}  // namespace
}  // namespace physics_test
