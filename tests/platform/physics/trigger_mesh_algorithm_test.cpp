/*
 * Checks a box-against-mesh overlap test by running it beside Bullet's general box-against-mesh
 * path on a bumpy grid and comparing the verdicts. The fixture holds one box and one mesh object;
 * tests move the box through its world transform, and the helpers wrap the current poses anew for
 * each call. The algorithm under test is kept across many poses, while the general one is rebuilt
 * for each pose and so carries no contacts over. Both kinds are handed back through Free, which
 * needs the fixture's dispatcher.
 */
#include "platform/physics/trigger_mesh_algorithm.h"

#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>

#include "platform/physics/box_triangle_algorithm.h"
#include "platform/physics/mesh_shapes.h"

namespace {

using engine::MeshData;
using engine::TriggerMeshAlgorithm;

// A bumpy road: a grid of 1 m cells whose heights rise and fall, so that a box meets slopes,
// crests, hollows and the seams between them.
MeshData BumpyGrid(int n) {
  // A side of n cells needs n + 1 vertices: n = 12 gives 169 vertices and 288 triangles, spanning
  // -6 to 6 on x and z.
  MeshData mesh;
  const float half = n * 0.5f;
  for (int z = 0; z <= n; ++z) {
    for (int x = 0; x <= n; ++x) {
      const float h = 0.3f * std::sin(x * 0.9f) * std::cos(z * 0.7f) + ((x + z) % 3 == 0 ? 0.08f : 0.0f);
      mesh.positions.push_back({x - half, h, z - half});
    }
  }
  for (int z = 0; z < n; ++z) {
    for (int x = 0; x < n; ++x) {
      // Rows are n + 1 vertices long, so with n = 12 the cell at x = 2, z = 1 has a = 15, b = 16,
      // c = 28 and d = 29. Both triangles share the a-d diagonal and wind the same way.
      const uint32_t a = z * (n + 1) + x, b = a + 1, c = a + (n + 1), d = c + 1;
      mesh.indices.insert(mesh.indices.end(), {a, c, d, a, d, b});
    }
  }
  return mesh;
}

// A manifold can also hold points whose distance is still positive, so a contact count above zero
// does not prove an overlap. A distance of exactly zero counts as touching.
bool Touching(const btPersistentManifold& manifold) {
  for (int i = 0; i < manifold.getNumContacts(); ++i) {
    if (manifold.getContactPoint(i).getDistance() <= 0) return true;
  }
  return false;
}

struct MarginCase {
  const char* name;
  float meshMargin;
};

class TriggerMeshAlgorithmTest : public ::testing::TestWithParam<MarginCase> {
 protected:
  void SetUp() override {
    std::string error;
    meshShape = engine::BuildTriangleMeshShape(BumpyGrid(12), engine::Vector3(1.0f), storage, &error);
    // A fatal failure here leaves SetUp at once and skips the test body, so a null shape is not
    // dereferenced below.
    ASSERT_TRUE(meshShape) << error;
    meshShape->setMargin(GetParam().meshMargin);
    // The general path looks up an algorithm for the box against each triangle it visits, and this
    // entry decides which one it gets.
    dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, TRIANGLE_SHAPE_PROXYTYPE, &boxTriangle);
    mesh.setCollisionShape(meshShape.get());
    // With this offset the grid spans x from -5.5 to 6.5 and z from -5.75 to 6.25 in world space,
    // so mesh and world coordinates differ.
    mesh.getWorldTransform().setOrigin(btVector3(0.5f, -0.2f, 0.25f));
    box.setCollisionShape(&boxShape);
  }

  // The dispatcher picks the algorithm from the two shape types. No shared manifold is passed in,
  // so the algorithm obtains its own. The caller must hand the result to Free.
  btCollisionAlgorithm* MakeGeneralPath() {
    btCollisionObjectWrapper boxWrap(nullptr, &boxShape, &box, box.getWorldTransform(), -1, -1);
    btCollisionObjectWrapper meshWrap(nullptr, meshShape.get(), &mesh, mesh.getWorldTransform(), -1, -1);
    return dispatcher.findAlgorithm(&boxWrap, &meshWrap, nullptr, BT_CONTACT_POINT_ALGORITHMS);
  }

  // What the general box-against-mesh path says of the box at its pose.
  bool GeneralPathTouches(btCollisionAlgorithm& algorithm) {
    btCollisionObjectWrapper boxWrap(nullptr, &boxShape, &box, box.getWorldTransform(), -1, -1);
    btCollisionObjectWrapper meshWrap(nullptr, meshShape.get(), &mesh, mesh.getWorldTransform(), -1, -1);
    btManifoldResult result(&boxWrap, &meshWrap);
    algorithm.processCollision(&boxWrap, &meshWrap, info, &result);
    btManifoldArray manifolds;
    algorithm.getAllContactManifolds(manifolds);
    bool touching = false;
    // The verdict is true if one manifold has a touching point; with no manifolds at all it stays
    // false.
    for (int i = 0; i < manifolds.size(); ++i) touching = touching || Touching(*manifolds[i]);
    return touching;
  }

  bool OverlapTestTouches(TriggerMeshAlgorithm& algorithm, bool swapped) {
    btCollisionObjectWrapper boxWrap(nullptr, &boxShape, &box, box.getWorldTransform(), -1, -1);
    btCollisionObjectWrapper meshWrap(nullptr, meshShape.get(), &mesh, mesh.getWorldTransform(), -1, -1);
    // The result object must list the bodies in the same order as the processCollision call below.
    btManifoldResult result(swapped ? &meshWrap : &boxWrap, swapped ? &boxWrap : &meshWrap);
    if (swapped) {
      algorithm.processCollision(&meshWrap, &boxWrap, info, &result);
    } else {
      algorithm.processCollision(&boxWrap, &meshWrap, info, &result);
    }
    btManifoldArray manifolds;
    algorithm.getAllContactManifolds(manifolds);
    // The overlap test exposes exactly one manifold even while the shapes are apart; separation
    // shows in its points, not in a missing manifold.
    EXPECT_EQ(manifolds.size(), 1);
    return Touching(*manifolds[0]);
  }

  // Box and mesh are passed in this order for either value of swapped; the flag alone says that
  // the mesh will come first in processCollision. Use the same value in OverlapTestTouches.
  TriggerMeshAlgorithm* MakeOverlapTest(bool swapped) {
    btCollisionObjectWrapper boxWrap(nullptr, &boxShape, &box, box.getWorldTransform(), -1, -1);
    btCollisionObjectWrapper meshWrap(nullptr, meshShape.get(), &mesh, mesh.getWorldTransform(), -1, -1);
    btCollisionAlgorithmConstructionInfo ci;
    ci.m_dispatcher1 = &dispatcher;
    return static_cast<TriggerMeshAlgorithm*>(TriggerMeshAlgorithm::Create(ci, &boxWrap, &meshWrap, swapped));
  }

  // The dispatcher only takes back raw memory, so the destructor has to run first, while the
  // object still exists.
  void Free(btCollisionAlgorithm* algorithm) {
    algorithm->~btCollisionAlgorithm();
    dispatcher.freeCollisionAlgorithm(algorithm);
  }

  btDefaultCollisionConfiguration config;
  // Takes the address of config, which must therefore stay declared before it.
  btCollisionDispatcher dispatcher{&config};
  engine::BoxTriangleAlgorithm::CreateFunc boxTriangle;
  btDispatcherInfo info;
  // Declared ahead of meshShape so that the shape built together with it is destroyed first.
  std::unique_ptr<engine::TriangleMeshStorage> storage;
  std::unique_ptr<btCollisionShape> meshShape;
  btBoxShape boxShape{btVector3(0.88f, 0.48f, 1.95f)};  // about a car's trigger
  btCollisionObject mesh, box;
};

// A box driven over the road in small steps, turning and pitching, its height around the
// surface: the overlap test, kept from step to step as a pair keeps it, agrees at every step
// with what a fresh general pair finds there, and both verdicts occur often.
TEST_P(TriggerMeshAlgorithmTest, AgreesWithTheGeneralPathAlongADrive) {
  // The generator is seeded anew inside the loop, so both body orders go through the same drive.
  for (const bool swapped : {false, true}) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> wobble(-1.0f, 1.0f);
    TriggerMeshAlgorithm* overlap = MakeOverlapTest(swapped);
    int touching = 0, apart = 0;
    btVector3 position(-5.0f, 0.3f, -4.0f);
    float yaw = 0.3f;
    for (int step = 0; step < 600; ++step) {
      // Mostly creeping (the same triangle step after step), sometimes a jump.
      const float stride = step % 50 == 0 ? 1.3f : 0.03f;
      yaw += 0.02f * wobble(random);
      position += btVector3(std::sin(yaw), 0, std::cos(yaw)) * stride;
      // Starts again from the middle before the box can leave the grid, so the drive keeps meeting
      // triangles.
      if (std::fabs(position.x()) > 5.0f || std::fabs(position.z()) > 5.0f) position = btVector3(0, 0, 0);
      // The centre swings between 0.10 and 0.80, about once every 126 steps. With a half height of
      // 0.48 a level box has its underside between -0.38 and 0.32, while the surface lies within
      // -0.5 to 0.18.
      position.setY(0.45f + 0.35f * std::sin(step * 0.05f));
      btQuaternion rotation(yaw, 0.15f * wobble(random), 0.15f * wobble(random));
      box.setWorldTransform(btTransform(rotation, position));
      btCollisionAlgorithm* general = MakeGeneralPath();
      const bool expected = GeneralPathTouches(*general);
      Free(general);
      ASSERT_EQ(OverlapTestTouches(*overlap, swapped), expected) << "step " << step << " swapped " << swapped;
      ++(expected ? touching : apart);
    }
    // Agreement would mean little if one verdict hardly occurred, so each must appear in more than
    // 100 of the 600 steps.
    EXPECT_GT(touching, 100);
    EXPECT_GT(apart, 100);
    Free(overlap);
  }
}

// Beside the road, above it and far below it the box touches nothing, and the manifold it
// held from an earlier overlap is emptied.
TEST_P(TriggerMeshAlgorithmTest, LeavingTheMeshEmptiesTheManifold) {
  TriggerMeshAlgorithm* overlap = MakeOverlapTest(false);
  struct Place {
    btVector3 position;
    bool touching;
  };
  // Touching and separate places are mixed so that the kept manifold is emptied and filled again.
  // At x = 9 the box begins at 8.12, past the mesh edge at 6.5; at y = -3 its top is at -2.52,
  // below the whole surface.
  const Place places[] = {{{0, 0.2f, 0}, true},     {{0, 3.0f, 0}, false}, {{0, 0.0f, 0}, true},
                          {{9.0f, 0.0f, 0}, false}, {{0, -3.0f, 0}, false}, {{1.0f, 0.1f, 2.0f}, true}};
  for (const Place& place : places) {
    box.setWorldTransform(btTransform(btQuaternion::getIdentity(), place.position));
    btCollisionAlgorithm* general = MakeGeneralPath();
    EXPECT_EQ(GeneralPathTouches(*general), place.touching);
    Free(general);
    EXPECT_EQ(OverlapTestTouches(*overlap, false), place.touching);
    btManifoldArray manifolds;
    overlap->getAllContactManifolds(manifolds);
    // An overlap is recorded as a single point, however many triangles the box meets.
    EXPECT_EQ(manifolds[0]->getNumContacts(), place.touching ? 1 : 0);
  }
  Free(overlap);
}

INSTANTIATE_TEST_SUITE_P(Margins, TriggerMeshAlgorithmTest,
                         ::testing::Values(MarginCase{"NoMargin", 0.0f}, MarginCase{"Margin", 0.04f}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
