#pragma once
// Contacts between a box and one triangle, found on separating axes; internal to the physics
// library.
#include <LinearMath/btVector3.h>

#include <array>

namespace engine {

struct BoxTriangleContact {
  btVector3 pointOnTriangle;
  btScalar depth;  // the gap along the normal; negative where they overlap
};

struct BoxTriangleContacts {
  btVector3 normal;  // from the triangle toward the box
  std::array<BoxTriangleContact, 4> points;  // the deepest first
  int count = 0;
};

// Everything in the box's own frame: the box centred at the origin along the axes. Reports the
// points nearer than `threshold` along the axis that parts the two most, the triangle's normal
// first unless another parts them clearly more; nothing when some axis parts them by more than
// `threshold`, or when an axis other than the triangle's normal parts them at all.
bool FindBoxTriangleContacts(const btVector3& halfExtents, const btVector3 (&triangle)[3], btScalar threshold,
                             BoxTriangleContacts& out);

}  // namespace engine
