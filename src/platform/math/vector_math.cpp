/*
 * Blends, measures and rotates values, mostly over glm types, and keeps no state of its own;
 * SmoothDamp carries its motion in the caller's velocity, so each damped value needs its own.
 * Normalized turns near-zero vectors into exact zero, which the rotation builders test for to fall
 * back to identity. Euler and ToEuler share one axis order and must change together.
 */
#include "platform/math/vector_math.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

namespace engine::math {

float Clamp(float value, float min, float max) { return value < min ? min : (value > max ? max : value); }
int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

float InverseLerp(float a, float b, float value) {
  if (a == b) return 0.0f;
  return Clamp01((value - a) / (b - a));
}

float Repeat(float t, float length) {
  if (length == 0.0f) return 0.0f;
  // floor rounds down for negatives as well, so t = -30 with length 360 gives -30 + 360 = 330. The
  // clamp catches rounding that lands just outside the range.
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float DeltaAngle(float a, float b) {
  float delta = Repeat(b - a, 360.0f);
  // From 10 to 350 Repeat gives 340, which becomes -20; exactly 180 stays positive.
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

// The result is not wrapped: from 350 to 10 with t = 1 it is 370.
float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // Approximates e^-x; the result stays between 0 and 1 for x >= 0, so a long frame cannot make
  // the step blow up.
  const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  const float originalTarget = target;
  const float maxChange = maxSpeed * smoothTime;
  // Limiting the remaining distance limits the speed. The target is shifted to match, which is why
  // the real one is kept for the check below.
  change = Clamp(change, -maxChange, maxChange);
  target = current - change;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;
  // When the step passes the real target, it ends exactly there and the velocity becomes 0.
  if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
    output = originalTarget;
    velocity = deltaTime > 0.0f ? (output - originalTarget) / deltaTime : 0.0f;
  }
  return output;
}

float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

bool Approximately(float a, float b) {
  // The tolerance grows with the operands, about 0.001 at 1000. The tiny floor lets 0 match 0,
  // since the comparison is strict.
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-45f * 8.0f);
}

Color Lerp(const Color& a, const Color& b, float t) {
  t = Clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * Clamp01(t); }
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance) {
  const Vector3 delta = target - current;
  const float distance = Magnitude(delta);
  // The zero test keeps a negative maxDistance from leading to a division by zero.
  if (distance <= maxDistance || distance == 0.0f) return target;
  return current + delta / distance * maxDistance;
}

Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity,
                   float smoothTime, float maxSpeed, float deltaTime) {
  Vector3 result;
  for (int i = 0; i < 3; ++i) {
    result[i] = SmoothDamp(current[i], target[i], velocity[i], smoothTime, maxSpeed, deltaTime);
  }
  return result;
}

Vector3 Normalized(const Vector3& v) {
  const float length = Magnitude(v);
  return length > 1e-5f ? v / length : Vector3(0.0f);
}

Vector2 Normalized(const Vector2& v) {
  const float length = std::sqrt(v.x * v.x + v.y * v.y);
  return length > 1e-5f ? v / length : Vector2(0.0f);
}

float Magnitude(const Vector3& v) { return std::sqrt(SqrMagnitude(v)); }
float SqrMagnitude(const Vector3& v) { return v.x * v.x + v.y * v.y + v.z * v.z; }
float Distance(const Vector3& a, const Vector3& b) { return Magnitude(a - b); }
float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vector3 Cross(const Vector3& a, const Vector3& b) { return glm::cross(a, b); }

Vector3 Project(const Vector3& v, const Vector3& onNormal) {
  const float sqr = SqrMagnitude(onNormal);
  if (sqr < 1e-12f) return Vector3(0.0f);
  // Dividing by the squared length means onNormal need not be a unit vector: (2, 2, 0) on (4, 0,
  // 0) gives 8 / 16 * 4 = 2 along x.
  return onNormal * (Dot(v, onNormal) / sqr);
}

Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
  return v - Project(v, planeNormal);
}

Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
  const float sqr = SqrMagnitude(v);
  if (sqr > maxLength * maxLength) return v / std::sqrt(sqr) * maxLength;
  return v;
}

float Angle(const Vector3& from, const Vector3& to) {
  const float denominator = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
  if (denominator < 1e-15f) return 0.0f;
  // Rounding can push the cosine of parallel vectors just past 1, where acos returns NaN.
  const float dot = Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
  return std::acos(dot) * kRad2Deg;
}

float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
  const float unsignedAngle = Angle(from, to);
  const Vector3 c = Cross(from, to);
  // A dot of 0 counts as positive, so exactly opposite vectors give 180 rather than -180.
  const float sign = Dot(axis, c) < 0.0f ? -1.0f : 1.0f;
  return unsignedAngle * sign;
}

Quaternion Identity() { return Quaternion(1, 0, 0, 0); }

Quaternion AngleAxis(float degrees, const Vector3& axis) {
  const Vector3 n = Normalized(axis);
  if (SqrMagnitude(n) == 0.0f) return Identity();
  return glm::angleAxis(degrees * kDeg2Rad, n);
}

Quaternion Euler(const Vector3& degrees) {
  const Quaternion qx = glm::angleAxis(degrees.x * kDeg2Rad, Vector3(1, 0, 0));
  const Quaternion qy = glm::angleAxis(degrees.y * kDeg2Rad, Vector3(0, 1, 0));
  const Quaternion qz = glm::angleAxis(degrees.z * kDeg2Rad, Vector3(0, 0, 1));
  // The rightmost factor acts first; ToEuler relies on this order.
  return qy * qx * qz;
}

namespace {
float Wrap360(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  // fmod keeps the sign, so -30 arrives here and becomes 330.
  if (wrapped < 0.0f) wrapped += 360.0f;
  // A tiny negative plus 360 rounds to 360 itself, which must become 0.
  if (wrapped >= 360.0f) wrapped -= 360.0f;
  return wrapped;
}
}  // namespace

Vector3 ToEuler(const Quaternion& q) {
  // R = Ry * Rx * Rz; glm matrices are indexed [column][row].
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  const float r12 = m[2][1];
  // The element is -sin x; rounding may take it past 1, which asin cannot accept.
  const float sx = Clamp(-r12, -1.0f, 1.0f);
  float x, y, z;
  if (std::fabs(sx) < 0.99999f) {
    x = std::asin(sx);
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Near x = 90 or -90 degrees y and z turn about the same axis, so the whole turn goes into y:
    // Euler(90, 30, 10) comes back as (90, 20, 0).
    x = sx > 0 ? kPi / 2 : -kPi / 2;
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  return {Wrap360(x * kRad2Deg), Wrap360(y * kRad2Deg), Wrap360(z * kRad2Deg)};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
  Vector3 f = Normalized(forward);
  if (SqrMagnitude(f) == 0.0f) return Identity();
  Vector3 r = Cross(up, f);
  if (SqrMagnitude(r) < 1e-12f) {
    // Forward parallel to up: pick any right axis.
    r = Cross(Vector3(0, 0, 1), f);
    if (SqrMagnitude(r) < 1e-12f) r = Cross(Vector3(1, 0, 0), f);
  }
  r = Normalized(r);
  // Rebuilt from f and r, because the caller's up need not be perpendicular to forward.
  const Vector3 u = Cross(f, r);
  glm::mat3 m(r, u, f);
  return glm::normalize(glm::quat_cast(m));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
  const Vector3 a = Normalized(from);
  const Vector3 b = Normalized(to);
  if (SqrMagnitude(a) == 0.0f || SqrMagnitude(b) == 0.0f) return Identity();
  return glm::rotation(a, b);
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}

Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
  t = Clamp01(t);
  // q and -q are the same rotation; flipping b takes the shorter way round.
  Quaternion end = glm::dot(a, b) < 0.0f ? -b : b;
  return glm::normalize(Quaternion(a.w + (end.w - a.w) * t, a.x + (end.x - a.x) * t,
                                   a.y + (end.y - a.y) * t, a.z + (end.z - a.z) * t));
}

float Angle(const Quaternion& a, const Quaternion& b) {
  // The dot is the cosine of half the angle, and fabs treats q and -q as equal.
  const float dot = std::min(std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
  // Angles below about 0.16 degrees count as 0, so RotateTowards then lands on its target.
  return dot > 0.999999f ? 0.0f : std::acos(dot) * 2.0f * kRad2Deg;
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
  const float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  // At 90 degrees apart with maxDegrees 30, t is 1/3; Slerp clamps a negative step to 0.
  return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

Quaternion Inverse(const Quaternion& q) { return glm::inverse(q); }
Vector3 Rotate(const Quaternion& q, const Vector3& v) { return q * v; }

Matrix4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
  Matrix4 m = glm::mat4_cast(rotation);
  // Scaling the columns applies the scale before the rotation, along the local axes.
  m[0] *= scale.x;
  m[1] *= scale.y;
  m[2] *= scale.z;
  m[3] = Vector4(position, 1.0f);
  return m;
}

}  // namespace engine::math
