/*
 * Copies vectors, rotations and poses between the engine's types and Bullet's, component by
 * component and without normalizing, and tests values for NaN and infinity.
 */
#pragma once
// Conversions between the engine's math types and Bullet's; internal to the physics library.
#include <LinearMath/btTransform.h>

#include <cmath>

#include "platform/math/vector_math.h"

namespace engine {

inline btVector3 ToBt(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
// Bullet's constructor takes w last, the engine's takes it first: the identity, Quaternion(1, 0,
// 0, 0), becomes btQuaternion(0, 0, 0, 1).
inline btQuaternion ToBt(const Quaternion& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline btTransform ToBt(const Vector3& position, const Quaternion& rotation) {
  return btTransform(ToBt(rotation), ToBt(position));
}
inline Vector3 FromBt(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
inline Quaternion FromBt(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }

// One NaN or infinite component is enough to make the whole value fail.
inline bool IsFinite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
inline bool IsFinite(const Quaternion& q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

}  // namespace engine
