/*
 * Checks that colliders and bodies leave the physics world when their object is switched off,
 * disabled or destroyed, and come back when it returns. Most tests probe with a ray straight down
 * right after the change, with no step between, so queries have to see it at once. The tests with
 * a floor run steps, to show that a sleeping body wakes when its support goes or moves.
 */
#include <gtest/gtest.h>

#include "physics_test_support.h"
#include "platform/physics/collider.h"
#include "platform/scene/world.h"

namespace physics_test {
namespace {

using engine::Physics;
using engine::RaycastHit;
using engine::Rigidbody;

class SceneActivityTest : public PhysicsTest {};

// Reports only that something was hit, not what, so a test may have nothing else below the point.
// From height 5 the ray reaches down to -15.
bool HitsSomething(const Vector3& from) {
  RaycastHit hit;
  return Physics::Raycast(from, Vector3(0, -1, 0), hit, 20.0f);
}

TEST_F(SceneActivityTest, AnInactiveObjectsCollidersLeaveTheWorldAndReturn) {
  GameObject* block = Box("Block", Vector3(0, 0, 0), Vector3(2.0f));
  ASSERT_TRUE(HitsSomething(Vector3(0, 5, 0)));
  block->SetActive(false);
  EXPECT_FALSE(HitsSomething(Vector3(0, 5, 0)));
  block->SetActive(true);
  EXPECT_TRUE(HitsSomething(Vector3(0, 5, 0)));
}

TEST_F(SceneActivityTest, ChildrenOfAnInactiveParentLeaveToo) {
  GameObject* root = GameObject::Create("Root");
  GameObject* block = Box("Block", Vector3(0, 0, 0), Vector3(2.0f));
  block->transform().SetParent(&root->transform());
  // The block's own active flag is not touched; its parent's state alone must take it out.
  root->SetActive(false);
  EXPECT_FALSE(HitsSomething(Vector3(0, 5, 0)));
  root->SetActive(true);
  EXPECT_TRUE(HitsSomething(Vector3(0, 5, 0)));
}

TEST_F(SceneActivityTest, AnInactiveChildLeavesItsBodysShape) {
  GameObject* car = GameObject::Create("Car");
  auto* body = car->AddComponent<Rigidbody>();
  body->SetUseGravity(false);
  GameObject* front = Box("Front", Vector3(0, 0, 2), Vector3(1.0f));
  front->transform().SetParent(&car->transform());
  GameObject* back = Box("Back", Vector3(0, 0, -2), Vector3(1.0f));
  back->transform().SetParent(&car->transform());
  EXPECT_NEAR(body->CenterOfMass().z, 0.0f, 1e-5f);
  back->SetActive(false);
  EXPECT_FALSE(HitsSomething(Vector3(0, 5, -2)));
  EXPECT_TRUE(HitsSomething(Vector3(0, 5, 2)));
  // With equal boxes at z 2 and -2 the centre is 0. Without the back one it moves to 2, and it
  // returns when the box does.
  EXPECT_NEAR(body->CenterOfMass().z, 2.0f, 1e-5f);
  back->SetActive(true);
  EXPECT_TRUE(HitsSomething(Vector3(0, 5, -2)));
  EXPECT_NEAR(body->CenterOfMass().z, 0.0f, 1e-5f);
}

TEST_F(SceneActivityTest, ADisabledColliderLeavesAndAnEnabledOneReturns) {
  GameObject* block = Box("Block", Vector3(0, 0, 0), Vector3(2.0f));
  auto* collider = block->GetComponent<engine::Collider>();
  // Only the component is switched off here; its object stays active.
  collider->SetEnabled(false);
  EXPECT_FALSE(HitsSomething(Vector3(0, 5, 0)));
  collider->SetEnabled(true);
  EXPECT_TRUE(HitsSomething(Vector3(0, 5, 0)));
}

TEST_F(SceneActivityTest, AFloorThatGoesInactiveLetsEvenASleepingBodyFall) {
  GameObject* floor = Floor();
  GameObject* box = Box("Box", Vector3(0, 0.5f, 0), Vector3(1.0f), 1.0f);
  Steps(200);
  EXPECT_NEAR(box->transform().Position().y, 0.5f, 0.02f);
  // Without a sleeping box the rest would prove nothing, as an awake one would fall anyway.
  ASSERT_TRUE(box->GetComponent<Rigidbody>()->IsSleeping());
  floor->SetActive(false);
  Steps(30);
  EXPECT_LT(box->transform().Position().y, -0.5f);
}

TEST_F(SceneActivityTest, AMovedFloorWakesWhatRestsOnIt) {
  GameObject* floor = Floor();
  GameObject* box = Box("Box", Vector3(0, 0.5f, 0), Vector3(1.0f), 1.0f);
  Steps(200);
  ASSERT_TRUE(box->GetComponent<Rigidbody>()->IsSleeping());
  floor->transform().SetPosition(Vector3(0, -3.5f, 0));
  Steps(60);
  // The floor's top is 0.5 above its position, so at -3.5 the surface is at -3 and the box's
  // centre comes to rest at -2.5.
  EXPECT_NEAR(box->transform().Position().y, -2.5f, 0.05f);
}

TEST_F(SceneActivityTest, AnInactiveBodyStandsStillAndGoesOnWithItsVelocity) {
  GameObject* box = Box("Box", Vector3(0, 10, 0), Vector3(1.0f), 1.0f);
  auto* body = box->GetComponent<Rigidbody>();
  body->SetUseGravity(false);
  body->SetVelocity(Vector3(1, 0, 0));
  Steps(10);
  box->SetActive(false);
  const Vector3 held = box->transform().Position();
  Steps(10);
  EXPECT_EQ(box->transform().Position(), held);
  box->SetActive(true);
  Steps(10);
  // Ten steps at 1 unit per second add 0.2. The time spent inactive adds nothing.
  EXPECT_NEAR(box->transform().Position().x, held.x + 0.2f, 1e-4f);
}

TEST_F(SceneActivityTest, DestroyedObjectsAreNotHitEvenBeforeTheyAreRemoved) {
  GameObject* block = Box("Block", Vector3(0, 0, 0), Vector3(2.0f));
  engine::World::Get().Destroy(block);
  // The object is only marked until the step below removes it, yet rays must pass it by already.
  EXPECT_FALSE(HitsSomething(Vector3(0, 5, 0)));
  Steps(1);
  EXPECT_FALSE(HitsSomething(Vector3(0, 5, 0)));
}

}  // namespace
}  // namespace physics_test
