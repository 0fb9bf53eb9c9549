/*
 * Checks that clearing contacts for a list of bodies drops the listed bodies' pairs with the floor
 * and leaves the others alone. SetUp settles three boxes, Paired looks in Bullet's pair cache, and
 * the test clears, steps and looks again. Bullet creates a pair's algorithm during a step, so a
 * step must come between a clearing and a check that expects the pair back.
 */
#include "platform/physics/bullet_world.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using engine::BulletWorld;

// Raw Bullet boxes resting on a static floor, apart from each other.
class BulletWorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.World().setGravity(btVector3(0, -9.81f, 0));
    floor = std::make_unique<btCollisionObject>();
    floor->setCollisionShape(&floorShape);
    floor->getWorldTransform().setOrigin(btVector3(0, -0.5f, 0));
    floor->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    world.Add(*floor);
    for (int i = 0; i < 3; ++i) {
      btVector3 inertia;
      boxShape.calculateLocalInertia(1, inertia);
      // With no motion state, the body takes its start pose from m_startWorldTransform.
      btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &boxShape, inertia);
      info.m_startWorldTransform.setOrigin(btVector3(btScalar(i * 5), 0.5f, 0));
      boxes.push_back(std::make_unique<btRigidBody>(info));
      world.Add(*boxes.back());
    }
    // Zero substeps makes Bullet advance by exactly the time passed in, one step per call.
    for (int i = 0; i < 5; ++i) world.World().stepSimulation(0.02f, 0, 0.02f);
  }
  void TearDown() override {
    // The world refers to the bodies by address, so they leave it before the fixture's members are
    // destroyed.
    for (auto& box : boxes) world.Remove(*box);
    world.Remove(*floor);
  }

  // Whether the pair of a box and the floor still has its collision algorithm.
  bool Paired(const btRigidBody& box) {
    btBroadphasePairArray& pairs = world.World().getPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
      const auto* a = static_cast<const btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
      const auto* b = static_cast<const btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
      // Either proxy may be the box. The boxes stand 5 apart, so a match can only be the floor
      // pair.
      if ((a == &box || b == &box) && pairs[i].m_algorithm) return true;
    }
    return false;
  }

  BulletWorld world;
  btBoxShape floorShape{btVector3(50, 0.5f, 50)};
  btBoxShape boxShape{btVector3(0.5f, 0.5f, 0.5f)};
  std::unique_ptr<btCollisionObject> floor;
  std::vector<std::unique_ptr<btRigidBody>> boxes;
};

TEST_F(BulletWorldTest, ClearingSeveralObjectsDropsTheirContactsOnlyAndCanBeRepeated) {
  for (auto& box : boxes) ASSERT_TRUE(Paired(*box));
  const int marks = boxes[2]->getUserIndex3();
  // Box 0 is listed twice, so a duplicate must do no harm.
  std::vector<btCollisionObject*> listed = {boxes[0].get(), boxes[2].get(), boxes[0].get()};
  world.ClearContacts(listed);
  EXPECT_FALSE(Paired(*boxes[0]));
  EXPECT_TRUE(Paired(*boxes[1]));
  EXPECT_FALSE(Paired(*boxes[2]));
  EXPECT_EQ(boxes[0]->getUserIndex3(), marks);
  EXPECT_EQ(boxes[2]->getUserIndex3(), marks);
  // The next step pairs them afresh; a later clearing knows nothing of this one.
  world.World().stepSimulation(0.02f, 0, 0.02f);
  for (auto& box : boxes) ASSERT_TRUE(Paired(*box));
  listed = {boxes[1].get()};
  world.ClearContacts(listed);
  EXPECT_TRUE(Paired(*boxes[0]));
  EXPECT_FALSE(Paired(*boxes[1]));
  EXPECT_TRUE(Paired(*boxes[2]));
  // The boxes still rest on the floor.
  world.World().stepSimulation(0.02f, 0, 0.02f);
  for (auto& box : boxes) EXPECT_NEAR(box->getWorldTransform().getOrigin().y(), 0.5f, 0.02f);
}

}  // namespace
