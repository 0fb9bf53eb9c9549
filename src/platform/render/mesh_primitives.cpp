/*
 * Builds the standard shapes from vertex, normal, uv and index lists. Each maker fills a Builder,
 * with whole rectangles or vertex by vertex, and then moves its lists into a new Mesh. Triangles
 * are wound so that the cross product of the two edges leaving their first corner points the way
 * their normals do. The fixed shapes are made once and handed to every caller, so a change to one
 * of them shows wherever it is used.
 */
#include "platform/render/mesh_primitives.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

struct Builder {
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Vector2> uvs;
  std::vector<int> triangles;

  int Add(const Vector3& p, const Vector3& n, const Vector2& uv) {
    vertices.push_back(p);
    normals.push_back(n);
    uvs.push_back(uv);
    return static_cast<int>(vertices.size()) - 1;
  }

  // A rectangle seen from the side `normal` points to, with `up` its upward edge direction.
  void Face(const Vector3& center, const Vector3& normal, const Vector3& up, float halfWidth,
            float halfHeight) {
    // For the quad, up (0,1,0) and normal (0,0,-1) give right = (1,0,0), and bl, tl, tr then wind
    // towards the normal. Both directions must be perpendicular and of unit length, or the
    // rectangle gets the wrong size.
    const Vector3 right = math::Cross(up, -normal) * halfWidth;
    const Vector3 u = up * halfHeight;
    const int bl = Add(center - right - u, normal, {0, 0});
    const int tl = Add(center - right + u, normal, {0, 1});
    const int tr = Add(center + right + u, normal, {1, 1});
    const int br = Add(center + right - u, normal, {1, 0});
    triangles.insert(triangles.end(), {bl, tl, tr, bl, tr, br});
  }

  // Turns every triangle so that it faces the side its vertex normals point to.
  void FaceOutwards() {
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
      const Vector3& a = vertices[triangles[i]];
      const Vector3 face = math::Cross(vertices[triangles[i + 1]] - a, vertices[triangles[i + 2]] - a);
      const Vector3 n = normals[triangles[i]] + normals[triangles[i + 1]] + normals[triangles[i + 2]];
      // Swapping two corners reverses the winding; a triangle without area gives 0 and stays as it
      // is.
      if (math::Dot(face, n) < 0) std::swap(triangles[i + 1], triangles[i + 2]);
    }
  }

  // Moves the lists out, so a Builder is good for one mesh.
  std::shared_ptr<Mesh> Build() {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUvs(std::move(uvs));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
  }
};

std::shared_ptr<Mesh> MakeCube() {
  Builder b;
  const Vector3 x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
  b.Face(-z * 0.5f, -z, y, 0.5f, 0.5f);
  b.Face(z * 0.5f, z, y, 0.5f, 0.5f);
  b.Face(-x * 0.5f, -x, y, 0.5f, 0.5f);
  b.Face(x * 0.5f, x, y, 0.5f, 0.5f);
  b.Face(y * 0.5f, y, z, 0.5f, 0.5f);
  b.Face(-y * 0.5f, -y, -z, 0.5f, 0.5f);
  return b.Build();
}

std::shared_ptr<Mesh> MakeQuad() {
  Builder b;
  b.Face(Vector3(0.0f), Vector3(0, 0, -1), Vector3(0, 1, 0), 0.5f, 0.5f);
  return b.Build();
}

std::shared_ptr<Mesh> MakePlane() {
  Builder b;
  b.Face(Vector3(0.0f), Vector3(0, 1, 0), Vector3(0, 0, 1), 5.0f, 5.0f);
  return b.Build();
}

}  // namespace

std::shared_ptr<Mesh> MakeCylinder(int sides) {
  sides = std::max(sides, 3);
  Builder b;
  const float radius = 0.5f, half = 1.0f;
  // Runs up to `sides` inclusive: the last column repeats the first one's position with u = 1
  // instead of 0, so that the texture does not run backwards across the last side.
  for (int i = 0; i <= sides; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(sides);
    const float a = t * 2.0f * math::kPi;
    const Vector3 n(std::cos(a), 0.0f, std::sin(a));
    b.Add(n * radius + Vector3(0, -half, 0), n, {t, 0});
    b.Add(n * radius + Vector3(0, half, 0), n, {t, 1});
  }
  for (int i = 0; i < sides; ++i) {
    // Column i has its bottom vertex at 2i and its top one at 2i + 1, so side 1 joins 2, 3, 5 and
    // 4.
    const int a = 2 * i, c = 2 * i + 2;
    b.triangles.insert(b.triangles.end(), {a, a + 1, c + 1, a, c + 1, c});
  }
  for (float side : {-1.0f, 1.0f}) {
    // The caps need vertices of their own, as their normals point along y and the wall's point
    // outwards.
    const Vector3 n(0, side, 0);
    const int center = b.Add(Vector3(0, side * half, 0), n, {0.5f, 0.5f});
    const int first = center + 1;
    for (int i = 0; i <= sides; ++i) {
      const float a = static_cast<float>(i) / static_cast<float>(sides) * 2.0f * math::kPi;
      const Vector2 dir(std::cos(a), std::sin(a));
      b.Add(Vector3(dir.x * radius, side * half, dir.y * radius), n, dir * 0.5f + Vector2(0.5f));
    }
    for (int i = 0; i < sides; ++i) b.triangles.insert(b.triangles.end(), {center, first + i, first + i + 1});
  }
  // Both caps are wound alike, which leaves the top one facing down; this turns it over.
  b.FaceOutwards();
  return b.Build();
}

std::shared_ptr<Mesh> PrimitiveMesh(PrimitiveType type) {
  // All four shapes are built on the first call, whichever type it asks for.
  static const std::shared_ptr<Mesh> cube = MakeCube();
  static const std::shared_ptr<Mesh> quad = MakeQuad();
  static const std::shared_ptr<Mesh> plane = MakePlane();
  static const std::shared_ptr<Mesh> cylinder = MakeCylinder(24);
  switch (type) {
    case PrimitiveType::Cube:
      return cube;
    case PrimitiveType::Quad:
      return quad;
    case PrimitiveType::Plane:
      return plane;
    case PrimitiveType::Cylinder:
      return cylinder;
    case PrimitiveType::None:
      break;
  }
  return nullptr;
}

}  // namespace engine
