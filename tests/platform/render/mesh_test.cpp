// Meshes built in code: bounds, drawability of submeshes, and the standard shapes' facing.
#include "platform/render/mesh.h"

#include <gtest/gtest.h>

#include "platform/render/mesh_primitives.h"
#include "platform/resources/mesh_data.h"

namespace {

using namespace engine;

// Builds meshes from plain arrays, parsed text and shape generators, then checks what the mesh
// derives from them. Vertices drive the bounds, triangle lists are judged per submesh against the
// vertex count, and a version number grows when content changes. Facing is tested with cross
// products: the sign of a triangle's normal tells which side its winding shows.
TEST(MeshTest, VerticesSetTheBoundsUntilBoundsAreSetByHand) {
  Mesh mesh;
  mesh.SetVertices({{-1, 0, 2}, {3, 4, 2}, {0, -2, 6}});
  EXPECT_EQ(mesh.GetBounds().Min(), Vector3(-1, -2, 2));
  EXPECT_EQ(mesh.GetBounds().Max(), Vector3(3, 4, 6));
  mesh.SetBounds(Bounds{Vector3(0.0f), Vector3(50000.0f)});
  mesh.SetColors(std::vector<Color>(3, Color::Black()));
  EXPECT_EQ(mesh.GetBounds().extents, Vector3(50000.0f)) << "other arrays keep hand-set bounds";
  // A single vertex has zero extents, so this shows that new vertices replace even hand-set
  // bounds.
  mesh.SetVertices({{1, 1, 1}});
  EXPECT_EQ(mesh.GetBounds().extents, Vector3(0.0f));
  const uint64_t version = mesh.Version();
  mesh.Clear();
  EXPECT_GT(mesh.Version(), version);
  EXPECT_TRUE(mesh.Vertices().empty());
  EXPECT_EQ(mesh.SubMeshCount(), 1);
}

TEST(MeshTest, SubmeshesWithBadIndicesAreNotDrawable) {
  Mesh mesh;
  mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
  mesh.SetTriangles({0, 1, 2});
  // Filling submesh 2 straight after submesh 0 creates an empty submesh 1 between them, hence a
  // count of 3.
  mesh.SetTriangles({0, 2, 3, 1}, 2);
  EXPECT_EQ(mesh.SubMeshCount(), 3);
  std::string reason;
  EXPECT_TRUE(mesh.SubMeshDrawable(0));
  EXPECT_TRUE(mesh.SubMeshDrawable(1)) << "an empty submesh draws nothing but is fine";
  EXPECT_FALSE(mesh.SubMeshDrawable(2, &reason));
  EXPECT_EQ(reason, "index count 4 is not a multiple of 3");
  // Three indices pass the multiple-of-3 check, so the range check is reached; with 4 vertices the
  // valid range is 0 to 3.
  mesh.SetTriangles({0, -1, 2}, 2);
  EXPECT_FALSE(mesh.SubMeshDrawable(2, &reason));
  EXPECT_EQ(reason, "index -1 outside 4 vertices");
  EXPECT_TRUE(mesh.Triangles(7).empty());
}

// Every triangle of a closed shape must face away from its centre (clockwise from outside).
void ExpectFacingOut(const Mesh& mesh, const char* name) {
  const auto& v = mesh.Vertices();
  const auto& t = mesh.Triangles();
  // An empty list would skip the loop and pass without checking anything.
  ASSERT_FALSE(t.empty()) << name;
  for (size_t i = 0; i < t.size(); i += 3) {
    const Vector3 face = math::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
    const Vector3 middle = (v[t[i]] + v[t[i + 1]] + v[t[i + 2]]) / 3.0f;
    EXPECT_GT(math::Dot(face, middle - mesh.GetBounds().center), 0.0f) << name << " triangle " << i / 3;
    // The stored normal needs only to lie on the same side as the face, so smoothed normals pass
    // too.
    EXPECT_GT(math::Dot(face, mesh.Normals()[t[i]]), 0.0f) << name << " normal of triangle " << i / 3;
  }
}

TEST(MeshTest, StandardShapesFaceOutwardsWithTheirSizes) {
  ExpectFacingOut(*PrimitiveMesh(PrimitiveType::Cube), "cube");
  ExpectFacingOut(*MakeCylinder(5), "cylinder");
  EXPECT_EQ(PrimitiveMesh(PrimitiveType::Cube)->GetBounds().Size(), Vector3(1));
  const Bounds cylinder = PrimitiveMesh(PrimitiveType::Cylinder)->GetBounds();
  EXPECT_NEAR(cylinder.Size().y, 2.0f, 1e-6f);
  EXPECT_NEAR(cylinder.Size().x, 1.0f, 1e-6f);
  // The quad faces a camera behind it (looking along +z); the plane faces up.
  const auto quad = PrimitiveMesh(PrimitiveType::Quad);
  const auto& q = quad->Vertices();
  const auto& qt = quad->Triangles();
  EXPECT_LT(math::Cross(q[qt[1]] - q[qt[0]], q[qt[2]] - q[qt[0]]).z, 0.0f);
  const auto plane = PrimitiveMesh(PrimitiveType::Plane);
  const auto& p = plane->Vertices();
  const auto& pt = plane->Triangles();
  EXPECT_GT(math::Cross(p[pt[1]] - p[pt[0]], p[pt[2]] - p[pt[0]]).y, 0.0f);
  EXPECT_EQ(plane->GetBounds().Size(), Vector3(10, 0, 10));
  EXPECT_EQ(PrimitiveMesh(PrimitiveType::None), nullptr);
}

TEST(MeshTest, LoadedDataWithoutNormalsGetsThemFromItsTriangles) {
  std::string reason;
  auto data = ParseObj("v 0 0 0\nv 0 1 0\nv 1 1 0\nf 1 2 3\n", &reason);
  ASSERT_NE(data, nullptr) << reason;
  auto mesh = Mesh::FromData(*data);
  ASSERT_EQ(mesh->Normals().size(), 3u);
  // The edges from the first corner are (0,1,0) and (1,1,0); their cross product is (0,0,-1).
  EXPECT_NEAR(mesh->Normals()[0].z, -1.0f, 1e-6f);
  EXPECT_EQ(mesh->Triangles(), (std::vector<int>{0, 1, 2}));
}

}  // namespace
