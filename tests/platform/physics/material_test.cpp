/*
 * Checks how two colliders' material values merge, how friction and bounciness then show in moving
 * bodies, and how materials load from JSON. The value table calls CombineMaterialValues directly,
 * while the scene tests hand shared materials to colliders, step the world by a fixed time and
 * compare heights. The file tests point the asset root at a temporary directory, so paths resolve
 * to what the test has just written.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "physics_test_support.h"
#include "platform/base/app_paths.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_material.h"
#include "platform/resources/resources.h"
#include "support/log_capture.h"

namespace physics_test {
namespace {

using engine::CombineMaterialValues;
using engine::PhysicsMaterial;
using engine::PhysicsMaterialCombine;
using engine::Rigidbody;
using Combine = PhysicsMaterialCombine;

struct CombineCase {
  float a;
  Combine ruleA;
  float b;
  Combine ruleB;
  float expected;
};

class CombineTest : public ::testing::TestWithParam<CombineCase> {};

TEST_P(CombineTest, TheStrongerRuleWins) {
  const CombineCase& c = GetParam();
  EXPECT_FLOAT_EQ(CombineMaterialValues(c.a, c.ruleA, c.b, c.ruleB), c.expected);
  EXPECT_FLOAT_EQ(CombineMaterialValues(c.b, c.ruleB, c.a, c.ruleA), c.expected);
}

// The rows fix the ranking Average, Minimum, Multiply, Maximum, weakest first. In the third,
// Multiply beats Minimum, so 0.5 * 0.6 gives 0.3 where Minimum would give 0.5.
INSTANTIATE_TEST_SUITE_P(Rules, CombineTest,
                         ::testing::Values(CombineCase{0.2f, Combine::Average, 0.6f, Combine::Average, 0.4f},
                                           CombineCase{0.2f, Combine::Average, 0.6f, Combine::Minimum, 0.2f},
                                           CombineCase{0.5f, Combine::Minimum, 0.6f, Combine::Multiply, 0.3f},
                                           CombineCase{0.5f, Combine::Multiply, 0.9f, Combine::Maximum, 0.9f},
                                           CombineCase{0.0f, Combine::Maximum, 0.3f, Combine::Average, 0.3f}));

class MaterialTest : public PhysicsTest {};

TEST_F(MaterialTest, BouncinessMakesABallRebound) {
  auto dead = std::make_shared<PhysicsMaterial>("Dead", 0.6f, 0.6f, 0.0f);
  // The first rule is for friction and the second for bounce.
  auto rubber = std::make_shared<PhysicsMaterial>("Rubber", 0.6f, 0.6f, 0.9f, Combine::Average, Combine::Maximum);
  GameObject* floor = Floor();
  floor->GetComponent<engine::Collider>()->SetMaterial(dead);
  GameObject* flat = Ball("Flat", Vector3(-3, 3, 0), 0.5f, 1.0f);
  flat->GetComponent<engine::Collider>()->SetMaterial(dead);
  GameObject* bouncy = Ball("Bouncy", Vector3(3, 3, 0), 0.5f, 1.0f);
  bouncy->GetComponent<engine::Collider>()->SetMaterial(rubber);
  float flatPeak = 0.0f, bouncyPeak = 0.0f;
  // 45 steps are 0.9 s, and a drop of 2.5 takes about 0.71 s under earth gravity, so the starting
  // height cannot enter the peaks.
  Steps(45);  // both have landed
  for (int i = 0; i < 60; ++i) {
    Steps(1);
    flatPeak = std::max(flatPeak, flat->transform().Position().y);
    bouncyPeak = std::max(bouncyPeak, bouncy->transform().Position().y);
  }
  // A resting ball's centre lies at its radius, 0.5, which leaves 0.1 for solver error.
  EXPECT_LT(flatPeak, 0.6f);
  EXPECT_GT(bouncyPeak, 1.5f);  // the maximum rule takes the rubber's 0.9 over the floor's 0
}

TEST_F(MaterialTest, FrictionDecidesWhetherABoxSlidesDownARamp) {
  // Minimum keeps friction at 0 whatever the ramp's own material says, as Maximum keeps the grip
  // at 2.0 or more, well above tan 20 degrees, about 0.36, the least that holds a box here.
  auto ice = std::make_shared<PhysicsMaterial>("Ice", 0.0f, 0.0f, 0.0f, Combine::Minimum, Combine::Average);
  auto grip = std::make_shared<PhysicsMaterial>("Grip", 2.0f, 2.0f, 0.0f, Combine::Maximum, Combine::Average);
  GameObject* ramp = Box("Ramp", Vector3(0, 0, 0), Vector3(10, 1, 40));
  ramp->transform().SetRotation(engine::math::Euler(20, 0, 0));  // falls away toward -z
  GameObject* slider = Box("Slider", Vector3(-2, 0, 0), Vector3(1.0f), 1.0f);
  GameObject* sticker = Box("Sticker", Vector3(2, 0, 0), Vector3(1.0f), 1.0f);
  for (GameObject* box : {slider, sticker}) {
    box->transform().SetRotation(engine::math::Euler(20, 0, 0));
    // Moving along the tilted up axis by 1.0, half the ramp's thickness plus half the box's, puts
    // the faces in touch, so neither box starts with a drop.
    box->transform().SetPosition(box->transform().Position() + box->transform().Up() * 1.0f);
  }
  slider->GetComponent<engine::Collider>()->SetMaterial(ice);
  sticker->GetComponent<engine::Collider>()->SetMaterial(grip);
  const float slider0 = slider->transform().Position().y;
  const float sticker0 = sticker->transform().Position().y;
  Steps(100);
  // 100 steps are 2 s; under earth gravity a frictionless slide covers about 6.7 along the slope,
  // a drop near 2.3.
  EXPECT_LT(slider->transform().Position().y, slider0 - 2.0f);
  EXPECT_NEAR(sticker->transform().Position().y, sticker0, 0.3f);
}

TEST_F(MaterialTest, SharedMaterialsCompareByIdentity) {
  auto walls = std::make_shared<PhysicsMaterial>("Walls", 0.1f, 0.1f, 0.0f);
  // The copy has equal values at another address, so a comparison by value could not tell the two
  // apart.
  auto copy = std::make_shared<PhysicsMaterial>(*walls);
  GameObject* a = Box("A", Vector3(0.0f), Vector3(1.0f));
  GameObject* b = Box("B", Vector3(5.0f), Vector3(1.0f));
  a->GetComponent<engine::Collider>()->SetMaterial(walls);
  b->GetComponent<engine::Collider>()->SetMaterial(copy);
  EXPECT_EQ(a->GetComponent<engine::Collider>()->Material(), walls);
  EXPECT_NE(b->GetComponent<engine::Collider>()->Material(), walls);
  EXPECT_EQ(&Box("C", Vector3(9.0f), Vector3(1.0f))->GetComponent<engine::Collider>()->EffectiveMaterial(),
            &PhysicsMaterial::Default());
}

class MaterialFileTest : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    // The process id keeps test processes that run at the same time out of each other's directory.
    root_ = std::filesystem::temp_directory_path() / ("velmo-physmat-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root_);
    // The asset root is global, so it is saved before being replaced and put back in TearDown.
    previous_ = engine::AppPaths::AssetRoot();
    engine::AppPaths::SetAssetRoot(root_.string());
  }
  void TearDown() override {
    engine::AppPaths::SetAssetRoot(previous_);
    std::filesystem::remove_all(root_);
    PhysicsTest::TearDown();
  }
  void Write(const std::string& name, const std::string& text) {
    // The stream is a temporary that closes at the end of the statement, so the text is written
    // out before a Load follows.
    std::ofstream(root_ / (name + ".physmat.json")) << text;
  }
  std::filesystem::path root_;
  std::string previous_;
};

TEST_F(MaterialFileTest, LoadsByPathOnceAndSharesTheObject) {
  Write("Walls", R"({"dynamicFriction": 0.1, "staticFriction": 0.2, "bounciness": 0.3, "bounceCombine": "Maximum"})");
  auto walls = engine::Resources::Load<PhysicsMaterial>("Walls");
  ASSERT_TRUE(walls);
  EXPECT_EQ(walls->name, "Walls");
  EXPECT_FLOAT_EQ(walls->dynamicFriction, 0.1f);
  EXPECT_FLOAT_EQ(walls->staticFriction, 0.2f);
  EXPECT_FLOAT_EQ(walls->bounciness, 0.3f);
  EXPECT_EQ(walls->bounceCombine, Combine::Maximum);
  EXPECT_EQ(walls->frictionCombine, Combine::Average);
  // Comparing shared pointers compares addresses: the second load must return the same object, not
  // an equal one.
  EXPECT_EQ(engine::Resources::Load<PhysicsMaterial>("Walls"), walls);
}

TEST_F(MaterialFileTest, BrokenMaterialsAreLoggedAndGiveNone) {
  testing_support::LogCapture log;
  Write("Broken", "{not json");
  Write("WrongType", R"({"bounciness": "high"})");
  Write("WrongRule", R"({"frictionCombine": "Sum"})");
  // Out-of-range numbers do not stop the load: 7 is clamped to 1 and -1 to 0.
  Write("OutOfRange", R"({"bounciness": 7, "dynamicFriction": -1})");
  EXPECT_FALSE(engine::Resources::Load<PhysicsMaterial>("Broken"));
  EXPECT_FALSE(engine::Resources::Load<PhysicsMaterial>("WrongType"));
  EXPECT_FALSE(engine::Resources::Load<PhysicsMaterial>("WrongRule"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"bounciness\" is not a number"));
  auto clamped = engine::Resources::Load<PhysicsMaterial>("OutOfRange");
  ASSERT_TRUE(clamped);
  EXPECT_FLOAT_EQ(clamped->bounciness, 1.0f);
  EXPECT_FLOAT_EQ(clamped->dynamicFriction, 0.0f);
}

}  // namespace
}  // namespace physics_test
