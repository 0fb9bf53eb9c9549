#include <gtest/gtest.h>

#include "physics_test_support.h"
#include "platform/physics/collider.h"
#include "platform/physics/mesh_collider.h"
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

// A static block made of triangles, 2 units on a side, centred at the origin.
GameObject* MeshBlock(const std::string& name) {
  auto mesh = std::make_shared<engine::MeshData>();
  for (int i = 0; i < 8; ++i) mesh->positions.push_back({(i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f});
  mesh->indices = {0, 1, 2, 1, 3, 2, 4, 6, 5, 5, 6, 7, 0, 4, 1, 1, 4, 5,
                   2, 3, 6, 3, 7, 6, 0, 2, 4, 2, 6, 4, 1, 5, 3, 3, 5, 7};
  GameObject* block = GameObject::Create(name);
  block->AddComponent<engine::MeshCollider>()->SetMesh(std::move(mesh));
  block->AddComponent<Recorder>();
  return block;
}

struct PassCase {
  const char* name;
  float height;      // of the trigger's centre; the block's top is at 1
  const char* pattern;  // as the block hears it; empty: passes clear
  int overlapSteps;     // from the first enter to the last exit
};

class TriggerOverMeshTest : public TriggerTest, public ::testing::WithParamInterface<PassCase> {};

// A car's trigger box, on a kinematic body, driven through or over a block of triangles: both
// sides hear the overlap begin, last and end in the steps the shapes overlap.
TEST_P(TriggerOverMeshTest, ATriggerBoxPassingAMeshEntersStaysAndExits) {
  MeshBlock("Block");
  GameObject* car = GameObject::Create("Car");
  car->transform().SetPosition(Vector3(-5.1f, GetParam().height, 0));
  car->AddComponent<Rigidbody>()->SetKinematic(true);
  car->AddComponent<Mover>();
  GameObject* sensor = GameObject::Create("Sensor");
  sensor->transform().SetParent(&car->transform(), false);
  auto* box = sensor->AddComponent<engine::BoxCollider>();
  box->SetSize(Vector3(1.0f));
  box->SetTrigger(true);
  sensor->AddComponent<Recorder>();

  Steps(60);  // from x = -5.1 to x = 6.9
  if (std::string(GetParam().pattern).empty()) {
    EXPECT_TRUE(Recorder::Log().empty());
    return;
  }
  for (const auto& [self, other] : {std::pair{"Block", "Sensor"}, std::pair{"Sensor", "Block"}}) {
    EXPECT_EQ(Pattern(Recorder::Log(), self, other), GetParam().pattern) << self;
    const auto enter = Filter("TriggerEnter", self, other);
    const auto exit = Filter("TriggerExit", self, other);
    ASSERT_FALSE(enter.empty());
    ASSERT_EQ(exit.size(), enter.size());
    EXPECT_NEAR(static_cast<double>(exit.back().frame - enter.front().frame), GetParam().overlapSteps, 1.0) << self;
  }
}

// Overlap while |x| < 1.5 (half widths 1 and 0.5) is fifteen steps of 0.2.
INSTANTIATE_TEST_SUITE_P(Heights, TriggerOverMeshTest,
                         ::testing::Values(PassCase{"AcrossTheBlock", 0.8f, "TriggerEnter TriggerStay TriggerExit", 15},
                                           PassCase{"GrazingTheTop", 1.45f, "TriggerEnter TriggerStay TriggerExit", 15},
                                           PassCase{"Clear", 1.7f, "", 0}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace physics_test
