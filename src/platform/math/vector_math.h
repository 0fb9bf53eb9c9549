#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// Left-handed, +y up, +z forward, +x right. Angles at every interface are in degrees.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  bool operator==(const Color&) const = default;
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

namespace math {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

inline Vector3 Forward() { return {0, 0, 1}; }
inline Vector3 Up() { return {0, 1, 0}; }
inline Vector3 Right() { return {1, 0, 0}; }

float Clamp(float value, float min, float max);
int Clamp(int value, int min, int max);
float Clamp01(float value);
float Lerp(float a, float b, float t);  // t clamped to 0..1
float LerpUnclamped(float a, float b, float t);
float InverseLerp(float a, float b, float value);  // 0 when a == b
// Shortest signed difference from a to b in degrees, in (-180, 180].
float DeltaAngle(float a, float b);
float LerpAngle(float a, float b, float t);
float MoveTowards(float current, float target, float maxDelta);
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);
float Repeat(float t, float length);
float Sign(float value);  // 1 for 0, as the game expects
bool Approximately(float a, float b);

Color Lerp(const Color& a, const Color& b, float t);
Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance);
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity,
                   float smoothTime, float maxSpeed, float deltaTime);
// The zero vector normalises to zero, never NaN.
Vector3 Normalized(const Vector3& v);
Vector2 Normalized(const Vector2& v);
float Magnitude(const Vector3& v);
float SqrMagnitude(const Vector3& v);
float Distance(const Vector3& a, const Vector3& b);
float Dot(const Vector3& a, const Vector3& b);
Vector3 Cross(const Vector3& a, const Vector3& b);
Vector3 Project(const Vector3& v, const Vector3& onNormal);
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
Vector3 ClampMagnitude(const Vector3& v, float maxLength);
// Unsigned angle between two vectors in degrees, 0..180; 0 when either is zero.
float Angle(const Vector3& from, const Vector3& to);
// Angle from `from` to `to` in degrees, signed by the rotation about `axis` (left-handed).
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);

Quaternion Identity();
// Euler angles in degrees, applied z, then x, then y.
Quaternion Euler(const Vector3& degrees);
inline Quaternion Euler(float x, float y, float z) { return Euler(Vector3(x, y, z)); }
// Angles in 0..360 that Euler() turns back into the same rotation.
Vector3 ToEuler(const Quaternion& q);
Quaternion AngleAxis(float degrees, const Vector3& axis);
// Rotation whose forward is `forward` and whose up leans towards `up`; identity for a zero forward.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3(0, 1, 0));
Quaternion FromToRotation(const Vector3& from, const Vector3& to);
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
float Angle(const Quaternion& a, const Quaternion& b);
Quaternion Inverse(const Quaternion& q);
Vector3 Rotate(const Quaternion& q, const Vector3& v);

Matrix4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);

}  // namespace math
}  // namespace engine
