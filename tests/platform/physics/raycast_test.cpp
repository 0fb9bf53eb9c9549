/*
 * Casts rays into a small scene and checks what they meet, how far away and with which normal.
 * Every test starts from the same two bodiless objects, a ground with its top at height 0 and a
 * wall ahead of the origin, each on a layer of its own, and adds what else it needs. The rays go
 * through static Physics calls that take reach and layer mask either as arguments or in a
 * RayQuery. Later tests move, relayer or destroy objects between casts, so they also pin down when
 * a query has to see such a change.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "physics_test_support.h"
#include "platform/physics/collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/scene/layers.h"
#include "platform/scene/world.h"

namespace physics_test {
namespace {

using engine::Physics;
using engine::Ray;
using engine::RaycastHit;
using engine::RayQuery;

// Layer numbers, not masks: a query wants 1u << kTrack (256) or 1u << kWalls (512). Passing 8
// itself would select layer 3.
constexpr int kTrack = 8;
constexpr int kWalls = 9;

class RaycastTest : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    Physics::SetLayerName(kTrack, "Track");
    Physics::SetLayerName(kWalls, "TrackWalls");
    ground_ = Floor("Ground");
    ground_->SetLayer(kTrack);
    // Spans x -5 to 5, heights 0 to 2 and z 4.5 to 5.5, so a level ray from (0, 1, 0) along z
    // meets it after 4.5.
    wall_ = Box("Wall", Vector3(0, 1, 5), Vector3(10, 2, 1));
    wall_->SetLayer(kWalls);
  }
  // The fixture does not delete these. gtest builds a new fixture for each test, so SetUp fills
  // them in again every time.
  GameObject* ground_ = nullptr;
  GameObject* wall_ = nullptr;
};

struct MaskCase {
  const char* name;
  uint32_t mask;
  const char* expected;  // "" for a miss
};

// Joins the scene of RaycastTest to a table of cases, so each mask is tried against the same
// ground and wall.
class RaycastMaskTest : public RaycastTest, public ::testing::WithParamInterface<MaskCase> {};

// A ray from above the ground slanting down through the wall.
TEST_P(RaycastMaskTest, HitsOnlyTheLayersOfTheMask) {
  RaycastHit hit;
  RayQuery query;
  query.layerMask = GetParam().mask;
  // The ray drops 0.1 for each unit of z. It meets the wall's near face at height 0.55; when the
  // mask leaves the wall out it goes on to the ground at z 10.
  const bool found = Physics::Raycast(Ray(Vector3(0, 1, 0), Vector3(0, -0.1f, 1)), hit, query);
  if (std::string(GetParam().expected).empty()) {
    EXPECT_FALSE(found);
  } else {
    // Ends the test on a miss, because the next line reads hit.collider.
    ASSERT_TRUE(found);
    EXPECT_EQ(hit.collider->gameObject().Name(), GetParam().expected);
  }
}

// gtest wants case names that are unique and free of spaces and punctuation. The lambda takes them
// from the table, so a failure names its mask.
INSTANTIATE_TEST_SUITE_P(Masks, RaycastMaskTest,
                         ::testing::Values(MaskCase{"Everything", engine::kAllLayers, "Wall"},
                                           MaskCase{"TrackOnly", 1u << kTrack, "Ground"},
                                           MaskCase{"WallsOnly", 1u << kWalls, "Wall"},
                                           MaskCase{"Neither", 1u << 3, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RaycastTest, ReportsPointNormalAndDistance) {
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3(1, 3, 0), Vector3(0, -1, 0), hit));
  EXPECT_NEAR(hit.point.y, 0.0f, 1e-4f);
  EXPECT_NEAR(hit.point.x, 1.0f, 1e-4f);
  EXPECT_NEAR(hit.distance, 3.0f, 1e-4f);
  EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
  EXPECT_EQ(hit.transform(), &ground_->transform());
  // The ground has a collider but no body, so callers must expect a hit whose rigidbody is null.
  EXPECT_EQ(hit.rigidbody(), nullptr);
}

// Short rays down from just above boxes, as wheels cast them, land on the box's top exactly,
// however large or turned the box; one that stops short of the top hits nothing.
TEST_F(RaycastTest, ShortRaysLandOnBoxTopsExactly) {
  struct Case {
    const char* name;
    Vector3 size;
    float yaw;
    Vector3 origin;
    // From 1.36 a reach of 0.53 gets down to 0.83, past the top at 1; from 1.6 it ends at 1.07 and
    // misses.
    float reach;
    float distance;  // -1 for a miss
  };
  const Case cases[] = {
      {"SmallBox", Vector3(2, 1, 2), 0.0f, Vector3(0.3f, 1.36f, 0.2f), 0.53f, 0.36f},
      {"TrackGround", Vector3(3000, 1, 3000), 0.0f, Vector3(-6.7f, 1.36f, 2.23f), 0.53f, 0.36f},
      {"TrackGroundFarOut", Vector3(3000, 1, 3000), 0.0f, Vector3(1200.0f, 1.5f, -900.0f), 0.53f, 0.5f},
      {"TurnedBarrier", Vector3(0.6f, 1.2f, 21.0f), -70.0f, Vector3(0.0f, 1.4f, 0.0f), 0.53f, 0.4f},
      {"StopsShort", Vector3(3000, 1, 3000), 0.0f, Vector3(0.0f, 1.6f, 0.0f), 0.53f, -1.0f},
  };
  // The fixture's wall is on the same layer, but no origin in the table lies above it, so only the
  // case's own box can be hit.
  for (const Case& c : cases) {
    // Its top at height 1.
    GameObject* box = Box(c.name, Vector3(0, 1.0f - c.size.y * 0.5f, 0), c.size);
    box->transform().SetEulerAngles(Vector3(0, c.yaw, 0));
    box->SetLayer(kWalls);
    RaycastHit hit;
    const bool found = Physics::Raycast(c.origin, Vector3(0, -1, 0), hit, c.reach, 1u << kWalls);
    if (c.distance < 0) {
      EXPECT_FALSE(found) << c.name;
    } else {
      ASSERT_TRUE(found) << c.name;
      EXPECT_EQ(hit.collider->gameObject().Name(), c.name);
      EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.name;
      EXPECT_NEAR(hit.point.y, 1.0f, 1e-4f) << c.name;
      EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f) << c.name;
    }
    // The next box also has its top at height 1, so this one must be gone first: of two equal hits
    // the older object would win and the name check would fail.
    engine::Destroy(box);
    Steps(1);
  }
}

// A ray meeting a turned box's side reports that side's normal.
TEST_F(RaycastTest, BoxSidesGiveTheirOwnNormals) {
  GameObject* box = Box("Turned", Vector3(0, 1, -20), Vector3(2, 2, 2));
  box->transform().SetEulerAngles(Vector3(0, 30, 0));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3(0, 1, -10), Vector3(0, 0, -1), hit));
  EXPECT_EQ(hit.collider->gameObject().Name(), "Turned");
  // A turn of 30 degrees about y carries the z face's normal to (0.5, 0, 0.866). A normal taken
  // from the unturned box, or by reversing the ray, would be (0, 0, 1).
  const Vector3 expected = box->transform().Forward();
  EXPECT_NEAR(hit.normal.x, expected.x, 1e-4f);
  EXPECT_NEAR(hit.normal.z, expected.z, 1e-4f);
  // The face's distance along the ray: the half width over the cosine of the turn.
  EXPECT_NEAR(hit.distance, 10.0f - 1.0f / std::cos(glm::radians(30.0f)), 1e-3f);
}

TEST_F(RaycastTest, ReachLimitsTheRay) {
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast(Vector3(0, 3, 0), Vector3(0, -1, 0), hit, 2.9f));
  EXPECT_TRUE(Physics::Raycast(Vector3(0, 3, 0), Vector3(0, -1, 0), hit, 3.1f));
  // An endless ray reaches anything in the scene, however far.
  Box("Far", Vector3(0, 5000, 0), Vector3(1.0f));
  ASSERT_TRUE(Physics::Raycast(Vector3(0, 3, 0), Vector3(0, 1, 0), hit));
  EXPECT_EQ(hit.collider->gameObject().Name(), "Far");
  // Far's underside is at 4999.5, which leaves 4996.5 from height 3. Floats of that size lie about
  // 0.0005 apart, so the 1e-4 used elsewhere would be too fine.
  EXPECT_NEAR(hit.distance, 5000.0f - 3.0f - 0.5f, 0.05f);
}

TEST_F(RaycastTest, IgnoresTriggersAndTheIgnoreRaycastLayer) {
  GameObject* trigger = Box("Trigger", Vector3(0, 2, 0), Vector3(1.0f));
  trigger->GetComponent<engine::Collider>()->SetTrigger(true);
  GameObject* hidden = Box("Hidden", Vector3(0, 1, 0), Vector3(1.0f));
  hidden->SetLayer(2);
  RaycastHit hit;
  // Trigger fills heights 1.5 to 2.5 and Hidden 0.5 to 1.5, so the ray passes through both before
  // the ground. The default mask has to leave out layer 2.
  ASSERT_TRUE(Physics::Raycast(Vector3(0, 5, 0), Vector3(0, -1, 0), hit));
  EXPECT_EQ(hit.collider->gameObject().Name(), "Ground");
  // Naming layer 2 in the mask brings Hidden back. The reach comes before the mask in the
  // arguments, so it has to be spelled out.
  ASSERT_TRUE(Physics::Raycast(Vector3(0, 5, 0), Vector3(0, -1, 0), hit, Physics::kInfinity, 1u << 2));
  EXPECT_EQ(hit.collider->gameObject().Name(), "Hidden");
}

TEST_F(RaycastTest, ExcludesTheCastersOwnBody) {
  GameObject* car = Box("Car", Vector3(0, 0.5f, 0), Vector3(2, 1, 4), 1000.0f);
  GameObject* roof = Box("Roof", Vector3(0, 0, 0), Vector3(1.0f));
  // Roof has no body of its own; under the car its collider counts as part of the car's body. It
  // ends up at heights 1.5 to 2.5, above the car's own box.
  roof->transform().SetParent(&car->transform(), false);
  roof->transform().SetLocalPosition(Vector3(0, 1.5f, 0));
  RaycastHit hit;
  const Ray down(Vector3(0, 5, 0), Vector3(0, -1, 0));
  ASSERT_TRUE(Physics::Raycast(down, hit));
  EXPECT_EQ(hit.collider->gameObject().Name(), "Roof");
  EXPECT_EQ(hit.rigidbody(), car->GetComponent<engine::Rigidbody>());
  RayQuery query;
  // Excluding the body drops all its colliders, the child's as well as the car's, so the ray
  // reaches the ground.
  query.exclude = car->GetComponent<engine::Rigidbody>();
  ASSERT_TRUE(Physics::Raycast(down, hit, query));
  EXPECT_EQ(hit.collider->gameObject().Name(), "Ground");
}

TEST_F(RaycastTest, AllHitsOnePerColliderNearestFirst) {
  Box("Low", Vector3(0, 1, 0), Vector3(1.0f));
  Box("High", Vector3(0, 3, 0), Vector3(1.0f));
  // The expected distances are 6.5, 8.5 and 10. The ray also leaves each box through its
  // underside, but that adds no second hit.
  const auto hits = Physics::RaycastAll(Ray(Vector3(0, 10, 0), Vector3(0, -1, 0)));
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].collider->gameObject().Name(), "High");
  EXPECT_EQ(hits[1].collider->gameObject().Name(), "Low");
  EXPECT_EQ(hits[2].collider->gameObject().Name(), "Ground");
  EXPECT_LT(hits[0].distance, hits[1].distance);
}

TEST_F(RaycastTest, UnusableRaysHitNothing) {
  RaycastHit hit;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Each of these starts 3 above the ground, where a proper ray would hit. A zero direction, a NaN
  // origin and a reach of zero or less must return false.
  EXPECT_FALSE(Physics::Raycast(Vector3(0, 3, 0), Vector3(0, 0, 0), hit));
  EXPECT_FALSE(Physics::Raycast(Vector3(nan, 3, 0), Vector3(0, -1, 0), hit));
  EXPECT_FALSE(Physics::Raycast(Vector3(0, 3, 0), Vector3(0, -1, 0), hit, 0.0f));
  EXPECT_FALSE(Physics::Raycast(Vector3(0, 3, 0), Vector3(0, -1, 0), hit, -4.0f));
}

TEST_F(RaycastTest, MeshBackFacesAreNotHit) {
  auto mesh = std::make_shared<engine::MeshData>();
  // A quad facing up (clockwise seen from above).
  mesh->positions = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}};
  // The first triangle's edges (0, 0, 2) and (2, 0, 2) have the cross product (0, 4, 0), so it
  // faces up. Reversing the order would turn the plate over.
  mesh->indices = {0, 1, 2, 0, 2, 3};
  GameObject* plate = GameObject::Create("Plate");
  plate->transform().SetPosition(Vector3(20, 2, 0));
  plate->AddComponent<engine::MeshCollider>()->SetMesh(mesh);
  RaycastHit hit;
  // Comes down on the diagonal that the two triangles share, so a gap along that edge would show
  // as a miss.
  ASSERT_TRUE(Physics::Raycast(Vector3(20, 5, 0), Vector3(0, -1, 0), hit));
  EXPECT_EQ(hit.collider->gameObject().Name(), "Plate");
  EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
  // From below the ray passes through to nothing.
  EXPECT_FALSE(Physics::Raycast(Vector3(20, 1, 0), Vector3(0, 1, 0), hit, 10.0f));
}

TEST_F(RaycastTest, MovedStaticCollidersAreHitWhereTheyAreAfterASync) {
  wall_->transform().SetPosition(Vector3(0, 1, 50));
  // No step runs in this test, so the sync alone has to carry the wall's new pose to the query.
  // Its near face is then at 49.5.
  Physics::SyncTransforms();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3(0, 1, 0), Vector3(0, 0, 1), hit, 100.0f, 1u << kWalls));
  EXPECT_NEAR(hit.distance, 49.5f, 1e-3f);
}

// A still mesh moved by a script is met where it went, turned with it, and no longer where it was.
TEST_F(RaycastTest, ShortRaysMeetStillMeshesWhereTheyWereMovedTo) {
  auto square = std::make_shared<engine::MeshData>();
  square->positions = {{-2, 0.25f, -2}, {2, 0.25f, -2}, {-2, 0.25f, 2}, {2, 0.25f, 2}};
  square->indices = {0, 2, 3, 0, 3, 1};
  GameObject* plate = GameObject::Create("Plate");
  plate->AddComponent<engine::MeshCollider>()->SetMesh(square);
  plate->transform().SetPosition(Vector3(0, 3, 0));
  plate->SetLayer(kTrack);
  // The ground is on kTrack too, but from height 4.5 a reach of 2 ends at 2.5, so only the plate
  // can be hit.
  const RayQuery track{2.0f, 1u << kTrack};
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray(Vector3(0, 4.5f, 0), Vector3(0, -1, 0)), hit, track));
  EXPECT_EQ(hit.collider->gameObject().Name(), "Plate");
  for (const Vector3& place : {Vector3(300, 3, -200), Vector3(-250, 3, 280), Vector3(1, 3, 0)}) {
    plate->transform().SetPosition(place);
    // Turns the plate by as many degrees as its x. A turn about y keeps its surface level at 3.25,
    // so the distance stays 4.5 - 3.25 = 1.25.
    plate->transform().SetRotation(engine::Quaternion(glm::radians(Vector3(0, place.x, 0))));
    Steps(1);
    ASSERT_TRUE(Physics::Raycast(Ray(place + Vector3(0, 1.5f, 0), Vector3(0, -1, 0)), hit, track));
    EXPECT_EQ(hit.collider->gameObject().Name(), "Plate");
    EXPECT_NEAR(hit.distance, 1.25f, 1e-4f);
    EXPECT_FALSE(Physics::Raycast(Ray(Vector3(0, 4.5f, -9), Vector3(0, -1, 0)), hit, track));
  }
}

// Of two objects hit at the same distance the one made first counts, wherever the rays are.
TEST_F(RaycastTest, EqualHitsGoToTheFirstObject) {
  for (const char* name : {"First", "Second", "Third"}) Box(name, Vector3(40, 1, 40), Vector3(2, 2, 2))->SetLayer(kWalls);
  RaycastHit hit;
  // The rays meet the shared top, one x side and one z side, after 1, 2 and 3 units.
  for (const Ray& ray : {Ray(Vector3(40, 3, 40), Vector3(0, -1, 0)), Ray(Vector3(37, 1, 40), Vector3(1, 0, 0)),
                         Ray(Vector3(40, 1.5f, 44), Vector3(0, 0, -1))}) {
    ASSERT_TRUE(Physics::Raycast(ray, hit, RayQuery{5.0f, 1u << kWalls}));
    EXPECT_EQ(hit.collider->gameObject().Name(), "First");
    // The same ray without a limit must choose the same object as the short one.
    ASSERT_TRUE(Physics::Raycast(ray, hit, RayQuery{std::numeric_limits<float>::infinity(), 1u << kWalls}));
    EXPECT_EQ(hit.collider->gameObject().Name(), "First");
  }
}

// Rays look only at the objects on their layers; that list follows objects coming, going and
// changing layer.
TEST_F(RaycastTest, LayerRestrictedRaysFollowLayerChangesAndRemovals) {
  const uint32_t walls = 1u << kWalls;
  const Ray ahead(Vector3(0, 1, 0), Vector3(0, 0, 1));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(ahead, hit, RayQuery{100.0f, walls}));
  wall_->SetLayer(kTrack);
  Physics::SyncTransforms();
  EXPECT_FALSE(Physics::Raycast(ahead, hit, RayQuery{100.0f, walls}));
  // Finding the wall under its new layer shows that it moved between lists and was not just
  // dropped.
  ASSERT_TRUE(Physics::Raycast(ahead, hit, RayQuery{100.0f, 1u << kTrack}));
  EXPECT_EQ(hit.collider->gameObject().Name(), "Wall");
  // Stands behind the wall, with its near face at 7.5. The walls ray has to pass through the
  // relayered wall to reach it.
  GameObject* second = Box("Second", Vector3(0, 1, 8), Vector3(10, 2, 1));
  second->SetLayer(kWalls);
  ASSERT_TRUE(Physics::Raycast(ahead, hit, RayQuery{100.0f, walls}));
  EXPECT_EQ(hit.collider->gameObject().Name(), "Second");
  engine::World::Get().Destroy(second);
  Steps(1);
  EXPECT_FALSE(Physics::Raycast(ahead, hit, RayQuery{100.0f, walls}));
}

// A body is hit through the child on the ray's layer, never through one on another layer.
TEST_F(RaycastTest, BodiesAreHitThroughTheirChildrenOnTheRaysLayers) {
  GameObject* car = Box("Car", Vector3(0, 3, 0), Vector3(2, 1, 4), 1000.0f);
  GameObject* roof = Box("Roof", Vector3(0, 0, 0), Vector3(1.0f));
  roof->transform().SetParent(&car->transform(), false);
  roof->transform().SetLocalPosition(Vector3(0, 1.5f, 0));
  roof->SetLayer(kWalls);
  const Ray down(Vector3(0, 10, 0), Vector3(0, -1, 0));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(down, hit, RayQuery{100.0f, 1u << kWalls}));
  EXPECT_EQ(hit.collider->gameObject().Name(), "Roof");
  // The ray passes through both of the car's colliders, as neither is on kTrack.
  ASSERT_TRUE(Physics::Raycast(down, hit, RayQuery{100.0f, 1u << kTrack}));
  EXPECT_EQ(hit.collider->gameObject().Name(), "Ground");
  // Neither helper call sets a layer, so the car stays on layer 0. Its box is hit at 3.5 although
  // the roof above it, part of the same body, is nearer.
  ASSERT_TRUE(Physics::Raycast(down, hit, RayQuery{100.0f, 1u << 0}));
  EXPECT_EQ(hit.collider->gameObject().Name(), "Car");
}

}  // namespace
}  // namespace physics_test
