#include "platform/physics/box_triangle_contacts.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Another axis must part the shapes by this much more than the triangle's normal to be taken
// instead (about the rounding a convex margin gives a box's edges), so that a box crossing the
// seams of a flat road keeps the road's normal instead of catching on the next triangle.
constexpr btScalar kFacePreference = 0.04f;
// Between the box's sides and the edge pairs, the first of near ties.
constexpr btScalar kAxisPreference = 1e-3f;

enum class AxisKind { TriangleFace, BoxFace, Edges };

struct Axis {
  btVector3 normal;  // from the triangle toward the box
  btScalar separation;
  AxisKind kind;
  int boxAxis;
  int edge;
};

btVector3 Unit(int axis) {
  btVector3 v(0, 0, 0);
  v[axis] = 1;
  return v;
}

// How far the triangle lies from the box along the unit axis; turns the axis to point from
// the triangle toward the box.
btScalar Separation(const btVector3& half, const btVector3 (&t)[3], btVector3& axis) {
  const btScalar radius =
      half.x() * std::fabs(axis.x()) + half.y() * std::fabs(axis.y()) + half.z() * std::fabs(axis.z());
  const btScalar p0 = t[0].dot(axis), p1 = t[1].dot(axis), p2 = t[2].dot(axis);
  const btScalar low = std::min({p0, p1, p2});
  const btScalar high = std::max({p0, p1, p2});
  const btScalar beyond = low - radius;   // the triangle on the axis's side
  const btScalar before = -radius - high;  // the triangle on the other side
  if (beyond > before) {
    axis = -axis;
    return beyond;
  }
  return before;
}

void Add(BoxTriangleContacts& out, const btVector3& point, btScalar depth) {
  if (out.count < static_cast<int>(out.points.size())) {
    out.points[out.count++] = {point, depth};
    return;
  }
  int shallowest = 0;
  for (int i = 1; i < out.count; ++i) {
    if (out.points[i].depth > out.points[shallowest].depth) shallowest = i;
  }
  if (depth < out.points[shallowest].depth) out.points[shallowest] = {point, depth};
}

btVector3 BoxCorner(const btVector3& half, int i) {
  return btVector3((i & 1) ? half.x() : -half.x(), (i & 2) ? half.y() : -half.y(), (i & 4) ? half.z() : -half.z());
}

btVector3 ClosestOnTriangle(const btVector3& p, const btVector3 (&t)[3]) {
  const btVector3 &a = t[0], &b = t[1], &c = t[2];
  const btVector3 ab = b - a, ac = c - a, ap = p - a;
  const btScalar d1 = ab.dot(ap), d2 = ac.dot(ap);
  if (d1 <= 0 && d2 <= 0) return a;
  const btVector3 bp = p - b;
  const btScalar d3 = ab.dot(bp), d4 = ac.dot(bp);
  if (d3 >= 0 && d4 <= d3) return b;
  const btScalar vc = d1 * d4 - d3 * d2;
  if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
  const btVector3 cp = p - c;
  const btScalar d5 = ab.dot(cp), d6 = ac.dot(cp);
  if (d6 >= 0 && d5 <= d6) return c;
  const btScalar vb = d5 * d2 - d1 * d6;
  if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
  const btScalar va = d3 * d6 - d5 * d4;
  if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
  const btScalar scale = 1 / (va + vb + vc);
  return a + ab * (vb * scale) + ac * (vc * scale);
}

// The point of segment p2..q2 nearest to segment p1..q1.
btVector3 ClosestOnSecondSegment(const btVector3& p1, const btVector3& q1, const btVector3& p2, const btVector3& q2) {
  const btVector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  const btScalar a = d1.dot(d1), e = d2.dot(d2), f = d2.dot(r);
  if (e <= SIMD_EPSILON) return p2;
  if (a <= SIMD_EPSILON) return p2 + d2 * btClamped(f / e, btScalar(0), btScalar(1));
  const btScalar b = d1.dot(d2), c = d1.dot(r);
  const btScalar denom = a * e - b * b;
  btScalar s = denom > SIMD_EPSILON ? btClamped((b * f - c * e) / denom, btScalar(0), btScalar(1)) : 0;
  btScalar t = (b * s + f) / e;
  if (t < 0) {
    t = 0;
  } else if (t > 1) {
    t = 1;
  }
  return p2 + d2 * t;
}

// The box lies on the triangle's face: its corners above the triangle, else the triangle's
// corners under the box's facing side, else the triangle's point nearest the deepest corner.
void FaceContacts(const btVector3& half, const btVector3 (&t)[3], const btVector3& faceNormal, const Axis& axis,
                  btScalar threshold, BoxTriangleContacts& out) {
  const btVector3& n = axis.normal;
  const btVector3 edges[3] = {t[1] - t[0], t[2] - t[1], t[0] - t[2]};
  int deepest = 0;
  btScalar deepestHeight = BT_LARGE_FLOAT;
  for (int i = 0; i < 8; ++i) {
    const btVector3 corner = BoxCorner(half, i);
    const btScalar height = (corner - t[0]).dot(n);
    if (height < deepestHeight) {
      deepestHeight = height;
      deepest = i;
    }
    if (height >= threshold) continue;
    bool inside = true;
    for (int j = 0; j < 3 && inside; ++j) inside = edges[j].cross(corner - t[j]).dot(faceNormal) >= 0;
    if (inside) Add(out, corner - n * height, height);
  }
  if (out.count > 0) return;
  int along = 0;
  for (int k = 1; k < 3; ++k) {
    if (std::fabs(n[k]) > std::fabs(n[along])) along = k;
  }
  const btScalar side = n[along] > 0 ? -half[along] : half[along];
  for (const btVector3& corner : t) {
    bool under = true;
    for (int k = 0; k < 3; ++k) {
      if (k != along && std::fabs(corner[k]) > half[k]) under = false;
    }
    if (!under) continue;
    const btScalar depth = (side - corner[along]) / n[along];
    if (depth < threshold) Add(out, corner, depth);
  }
  if (out.count > 0) return;
  Add(out, ClosestOnTriangle(BoxCorner(half, deepest), t), axis.separation);
}

// A triangle corner pokes at one of the box's sides.
void BoxSideContacts(const btVector3& half, const btVector3 (&t)[3], const Axis& axis, btScalar threshold,
                     BoxTriangleContacts& out) {
  const int k = axis.boxAxis;
  int deepest = 0;
  btScalar deepestDepth = BT_LARGE_FLOAT;
  for (int i = 0; i < 3; ++i) {
    const btScalar depth = -half[k] - t[i].dot(axis.normal);
    if (depth < deepestDepth) {
      deepestDepth = depth;
      deepest = i;
    }
    if (depth >= threshold) continue;
    bool onSide = true;
    for (int a = 0; a < 3; ++a) {
      if (a != k && std::fabs(t[i][a]) > half[a]) onSide = false;
    }
    if (onSide) Add(out, t[i], depth);
  }
  if (out.count == 0) Add(out, t[deepest], deepestDepth);
}

// A box edge crosses a triangle edge.
void EdgeContact(const btVector3& half, const btVector3 (&t)[3], const Axis& axis, BoxTriangleContacts& out) {
  const int k = axis.boxAxis;
  btVector3 middle(0, 0, 0);
  for (int a = 0; a < 3; ++a) {
    if (a != k) middle[a] = axis.normal[a] > 0 ? -half[a] : half[a];
  }
  const btVector3 reach = Unit(k) * half[k];
  const btVector3& from = t[axis.edge];
  const btVector3& to = t[(axis.edge + 1) % 3];
  Add(out, ClosestOnSecondSegment(middle - reach, middle + reach, from, to), axis.separation);
}

}  // namespace

bool FindBoxTriangleContacts(const btVector3& halfExtents, const btVector3 (&triangle)[3], btScalar threshold,
                             BoxTriangleContacts& out) {
  out.count = 0;
  const btVector3 edges[3] = {triangle[1] - triangle[0], triangle[2] - triangle[1], triangle[0] - triangle[2]};
  btVector3 faceNormal = edges[0].cross(triangle[2] - triangle[0]);
  const btScalar area = faceNormal.length();
  if (!(area > SIMD_EPSILON)) return false;
  faceNormal /= area;

  Axis best{faceNormal, 0, AxisKind::TriangleFace, 0, 0};
  best.separation = Separation(halfExtents, triangle, best.normal);
  if (best.separation >= threshold) return false;
  auto consider = [&](btVector3 normal, AxisKind kind, int boxAxis, int edge) {
    const btScalar separation = Separation(halfExtents, triangle, normal);
    if (separation >= threshold) return false;
    const btScalar preference = best.kind == AxisKind::TriangleFace ? kFacePreference : kAxisPreference;
    if (separation > best.separation + preference) best = {normal, separation, kind, boxAxis, edge};
    return true;
  };
  for (int k = 0; k < 3; ++k) {
    if (!consider(Unit(k), AxisKind::BoxFace, k, 0)) return false;
  }
  for (int k = 0; k < 3; ++k) {
    for (int j = 0; j < 3; ++j) {
      btVector3 normal = Unit(k).cross(edges[j]);
      const btScalar length = normal.length();
      // Parallel edges part nothing the face axes do not.
      if (length <= 1e-4f * edges[j].length()) continue;
      if (!consider(normal / length, AxisKind::Edges, k, j)) return false;
    }
  }

  // Apart across an edge or beside the triangle: the triangle's neighbours, or the box's next
  // steps, meet it by their faces; a near contact there would only snag.
  if (best.kind != AxisKind::TriangleFace && best.separation >= 0) return false;
  out.normal = best.normal;
  switch (best.kind) {
    case AxisKind::TriangleFace:
      FaceContacts(halfExtents, triangle, faceNormal, best, threshold, out);
      break;
    case AxisKind::BoxFace:
      BoxSideContacts(halfExtents, triangle, best, threshold, out);
      break;
    case AxisKind::Edges:
      EdgeContact(halfExtents, triangle, best, out);
      break;
  }
  // The deepest first: a collision's first contact is where the box struck.
  std::stable_sort(out.points.begin(), out.points.begin() + out.count,
                   [](const BoxTriangleContact& x, const BoxTriangleContact& y) { return x.depth < y.depth; });
  return out.count > 0;
}

}  // namespace engine
