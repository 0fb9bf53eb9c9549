// The grid's ray casts against a triangle mesh report exactly what Bullet's walk of the mesh's
// tree reports: the same triangles, in the same order, with the same numbers to the bit.
#include "platform/physics/mesh_ray_grid.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/physics/mesh_shapes.h"
#include "platform/resources/mesh_data.h"

namespace physics_test {
namespace {

using engine::MeshData;
using engine::MeshRayGrid;
using engine::Vector3;

struct Report {
  uint32_t fraction;
  uint32_t normal[3];
  int triangle;
  bool operator==(const Report&) const = default;
};

uint32_t Bits(float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// Every hit as it is reported; as the engine's casts do, nearest-only casts lower the fraction
// they accept with each hit and all-hit casts keep it.
class Recording : public btCollisionWorld::RayResultCallback {
 public:
  explicit Recording(bool nearestOnly) : nearestOnly_(nearestOnly) {
    m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    EXPECT_TRUE(normalInWorldSpace);
    const btVector3& n = result.m_hitNormalLocal;
    reports.push_back({Bits(result.m_hitFraction), {Bits(n.x()), Bits(n.y()), Bits(n.z())},
                       result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1});
    if (nearestOnly_) m_closestHitFraction = result.m_hitFraction;
    return m_closestHitFraction;
  }
  std::vector<Report> reports;

 private:
  bool nearestOnly_;
};

struct Mesh {
  std::unique_ptr<engine::TriangleMeshStorage> storage;
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<MeshRayGrid> grid;
  btCollisionObject object;
  btVector3 min, max;
};

std::unique_ptr<Mesh> MakeMesh(const MeshData& data, const Vector3& scale, const btTransform& pose) {
  auto mesh = std::make_unique<Mesh>();
  std::string error;
  mesh->shape = engine::BuildTriangleMeshShape(data, scale, mesh->storage, &error);
  EXPECT_TRUE(mesh->shape) << error;
  if (!mesh->shape) return mesh;
  mesh->grid = MeshRayGrid::Build(*mesh->shape);
  mesh->object.setCollisionShape(mesh->shape.get());
  mesh->object.setWorldTransform(pose);
  mesh->shape->getAabb(pose, mesh->min, mesh->max);
  return mesh;
}

// A flat n x n field of unit quads at y = 0, two triangles each: every quad's diagonal and
// every grid line is an edge two coplanar triangles share.
MeshData Field(int n) {
  MeshData mesh;
  for (int z = 0; z <= n; ++z) {
    for (int x = 0; x <= n; ++x) mesh.positions.push_back({float(x), 0.0f, float(z)});
  }
  for (int z = 0; z < n; ++z) {
    for (int x = 0; x < n; ++x) {
      const uint32_t a = z * (n + 1) + x, b = a + 1, c = a + (n + 1), d = c + 1;
      mesh.indices.insert(mesh.indices.end(), {a, c, d, a, d, b});
    }
  }
  return mesh;
}

// A closed box of half size 1 around the origin, faces out.
MeshData Cube() {
  MeshData mesh;
  for (int i = 0; i < 8; ++i) mesh.positions.push_back({(i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f});
  mesh.indices = {0, 1, 2, 1, 3, 2, 4, 6, 5, 5, 6, 7, 0, 4, 1, 1, 4, 5,
                  2, 3, 6, 3, 7, 6, 0, 2, 4, 2, 6, 4, 1, 5, 3, 3, 5, 7};
  return mesh;
}

MeshData TrackMesh(const std::string& name) {
  std::ifstream file(std::string(VELMO_ASSET_DIR) + "/Models/city_velmo/" + name + ".obj");
  std::stringstream text;
  text << file.rdbuf();
  std::string reason;
  std::shared_ptr<MeshData> mesh = engine::ParseObj(text.str(), &reason);
  EXPECT_TRUE(mesh) << name << ": " << reason;
  return mesh ? *mesh : MeshData{};
}

// Casts a ray both ways and compares what each reported. A grid that leaves the ray to the tree
// (false) is fine too: the caller falls back to Bullet then.
void ExpectSameHits(const Mesh& mesh, const btVector3& from, const btVector3& to, bool nearestOnly,
                    int* hits = nullptr, int* declined = nullptr) {
  Recording viaTree(nearestOnly), viaGrid(nearestOnly);
  btTransform start = btTransform::getIdentity(), end = btTransform::getIdentity();
  start.setOrigin(from);
  end.setOrigin(to);
  auto& object = const_cast<btCollisionObject&>(mesh.object);
  btCollisionWorld::rayTestSingle(start, end, &object, object.getCollisionShape(), object.getWorldTransform(), viaTree);
  if (!mesh.grid->Cast(mesh.object, from, to, viaGrid)) {
    if (declined) ++*declined;
    return;
  }
  ASSERT_EQ(viaGrid.reports, viaTree.reports) << "ray from (" << from.x() << ", " << from.y() << ", " << from.z()
                                              << ") to (" << to.x() << ", " << to.y() << ", " << to.z() << ")";
  if (hits && !viaTree.reports.empty()) ++*hits;
}

btTransform Pose(float yawDegrees, const btVector3& at) {
  btTransform pose = btTransform::getIdentity();
  pose.setRotation(btQuaternion(btVector3(0, 1, 0), btRadians(yawDegrees)));
  pose.setOrigin(at);
  return pose;
}

struct Hand {
  const char* name;
  btVector3 from, to;
};

// Rays at the places where ties and edges decide: the field is 8 x 8 unit quads at y = 0.
const Hand kHandRays[] = {
    {"through a quad's diagonal", {2.5f, 1, 2.5f}, {2.5f, -1, 2.5f}},
    {"through a grid line", {3.0f, 1, 2.25f}, {3.0f, -1, 2.25f}},
    {"through a corner four quads share", {4.0f, 1, 4.0f}, {4.0f, -1, 4.0f}},
    {"through the field's own edge", {0.0f, 1, 5.5f}, {0.0f, -1, 5.5f}},
    {"just outside the field", {-0.00001f, 1, 5.5f}, {-0.00001f, -1, 5.5f}},
    {"along the face", {-1.0f, 0, 3.3f}, {9.0f, 0, 3.3f}},
    {"from below, onto the back faces", {2.5f, -1, 2.5f}, {2.5f, 1, 2.5f}},
    {"ending on the face", {6.2f, 1, 1.7f}, {6.2f, 0, 1.7f}},
    {"starting on the face", {6.2f, 0, 1.7f}, {6.2f, -1, 1.7f}},
    {"slanted over several cells", {0.5f, 2, 0.5f}, {3.5f, -1, 2.5f}},
    {"across the whole field", {-1.0f, 3, -1.0f}, {9.0f, -3, 9.0f}},
    {"far away", {50.0f, 1, 50.0f}, {50.0f, -1, 50.0f}},
};

void PrintTo(const Hand& ray, std::ostream* out) { *out << ray.name; }

class MeshRayGridHandTest : public ::testing::TestWithParam<Hand> {};

TEST_P(MeshRayGridHandTest, ReportsWhatTheTreeReports) {
  const MeshData field = Field(8);
  const Hand& ray = GetParam();
  for (const bool nearestOnly : {true, false}) {
    auto flat = MakeMesh(field, Vector3(1.0f), btTransform::getIdentity());
    ExpectSameHits(*flat, ray.from, ray.to, nearestOnly);
    // The same rays against the field turned and moved, the rays carried along.
    const btTransform pose = Pose(37.0f, btVector3(100.0f, 2.0f, -40.0f));
    auto turned = MakeMesh(field, Vector3(1.0f), pose);
    ExpectSameHits(*turned, pose * ray.from, pose * ray.to, nearestOnly);
  }
}

INSTANTIATE_TEST_SUITE_P(Rays, MeshRayGridHandTest, ::testing::ValuesIn(kHandRays),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           for (char& c : name) {
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

struct MeshCase {
  const char* name;
  MeshData (*data)();
  Vector3 scale;
  float yaw;
};

const MeshCase kMeshes[] = {
    {"Field", [] { return Field(40); }, Vector3(1.0f), 0.0f},
    {"FieldStretchedAndMirrored", [] { return Field(40); }, Vector3(-2.5f, 1.0f, 0.5f), 0.0f},
    {"FieldTurned", [] { return Field(40); }, Vector3(1.0f), 23.0f},
    {"Cube", Cube, Vector3(3.0f), 10.0f},
    {"Road", [] { return TrackMesh("Road1"); }, Vector3(1.0f), 0.0f},
    {"Fence", [] { return TrackMesh("WallFence1"); }, Vector3(1.0f), 0.0f},
    {"FenceMirrored", [] { return TrackMesh("WallFence4"); }, Vector3(1.0f, 1.0f, -1.0f), 90.0f},
};

void PrintTo(const MeshCase& mesh, std::ostream* out) { *out << mesh.name; }

class MeshRayGridRandomTest : public ::testing::TestWithParam<MeshCase> {};

// Short rays near the mesh as wheels, ground probes and wall sweeps cast them, some from corners
// and along edges of the mesh's own triangles, and some long ones.
TEST_P(MeshRayGridRandomTest, ReportsWhatTheTreeReportsForManyRays) {
  const MeshCase& c = GetParam();
  const MeshData data = c.data();
  auto mesh = MakeMesh(data, c.scale, Pose(c.yaw, btVector3(12.0f, -3.0f, 7.0f)));
  ASSERT_TRUE(mesh->grid);
  const btTransform& pose = mesh->object.getWorldTransform();
  std::mt19937 random(7);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  const btVector3 span = mesh->max - mesh->min;
  int hits = 0, declined = 0;
  const int rays = 6000;
  for (int i = 0; i < rays; ++i) {
    btVector3 from(mesh->min.x() + unit(random) * span.x(), mesh->min.y() + unit(random) * span.y(),
                   mesh->min.z() + unit(random) * span.z());
    if (i % 3 == 0) {
      // From a corner of a triangle, or a point on one of its edges.
      const size_t t = random() % (data.indices.size() / 3);
      const Vector3 a = data.positions[data.indices[3 * t]] * c.scale;
      const Vector3 b = data.positions[data.indices[3 * t + 1]] * c.scale;
      const Vector3 p = (i % 2) ? a : a + (b - a) * unit(random);
      from = pose * btVector3(p.x, p.y + 0.5f, p.z);
    }
    btVector3 direction;
    switch (i % 4) {
      case 0: direction = btVector3(0, -1, 0); break;
      case 1: direction = btVector3(unit(random) - 0.5f, -0.02f, unit(random) - 0.5f); break;
      case 2: direction = btVector3(0.05f * (unit(random) - 0.5f), -1, 0.05f * (unit(random) - 0.5f)); break;
      default: direction = btVector3(unit(random) - 0.5f, unit(random) - 0.5f, unit(random) - 0.5f); break;
    }
    if (direction.length2() < 1e-6f) continue;
    const float reach = (i % 10 == 0) ? 100.0f : 0.2f + 3.0f * unit(random);
    ExpectSameHits(*mesh, from, from + direction.normalized() * reach, i % 5 != 0, &hits, &declined);
    if (HasFatalFailure()) return;
  }
  // The rays must meet the mesh often, and the grid must answer most of them itself.
  EXPECT_GT(hits, rays / 20);
  EXPECT_LT(declined, rays / 5);
}

INSTANTIATE_TEST_SUITE_P(Meshes, MeshRayGridRandomTest, ::testing::ValuesIn(kMeshes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MeshRayGridTest, IsOnlyForTriangleMeshes) {
  btBoxShape box(btVector3(1, 1, 1));
  EXPECT_FALSE(MeshRayGrid::Build(box));
}

}  // namespace
}  // namespace physics_test
