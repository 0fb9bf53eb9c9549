#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/math/vector_math.h"

namespace engine {

class GameObject;

enum class Space { World, Self };

// Position, rotation and scale of an object relative to its parent. Euler angles are degrees,
// applied z, then x, then y; the angles last set are kept, so that reading them back and
// changing one does not flip the other two.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) { Touch(); }
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }

  Vector3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    Touch();
  }
  Quaternion LocalRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& q);
  Vector3 LocalEulerAngles() const;
  void SetLocalEulerAngles(const Vector3& degrees);
  Vector3 LocalScale() const { return localScale_; }
  void SetLocalScale(const Vector3& s) {
    localScale_ = s;
    Touch();
  }

  Vector3 Position() const;
  void SetPosition(const Vector3& p);
  Quaternion Rotation() const;
  void SetRotation(const Quaternion& q);
  Vector3 EulerAngles() const;
  void SetEulerAngles(const Vector3& degrees);
  void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
  // World scale, ignoring any shear from rotated parents.
  Vector3 LossyScale() const;

  Vector3 Forward() const;
  Vector3 Right() const;
  Vector3 Up() const;
  void SetForward(const Vector3& forward);

  Matrix4 LocalToWorldMatrix() const;
  Matrix4 WorldToLocalMatrix() const;
  Vector3 TransformPoint(const Vector3& p) const;
  Vector3 InverseTransformPoint(const Vector3& p) const;
  // Rotation only.
  Vector3 TransformDirection(const Vector3& d) const;
  Vector3 InverseTransformDirection(const Vector3& d) const;
  // Rotation and scale.
  Vector3 TransformVector(const Vector3& v) const;
  Vector3 InverseTransformVector(const Vector3& v) const;

  void Translate(const Vector3& delta, Space space = Space::Self);
  void Rotate(const Vector3& eulerDegrees, Space space = Space::Self);
  void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
  void LookAt(const Vector3& target, const Vector3& up = Vector3(0, 1, 0));

  // Hierarchy.
  Transform* Parent() const;
  // With worldPositionStays the world pose (and as far as possible the scale) is kept.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int ChildCount() const;
  Transform* GetChild(int index) const;
  // A child by name, or a path of names joined by "/".
  Transform* Find(std::string_view path) const;
  Transform& Root();
  bool IsChildOf(const Transform& other) const;
  int SiblingIndex() const;

  // Change stamps, so that a reader can tell a pose it read before is still good without
  // working it out again: every change of a transform's own pose or parent gives it a stamp
  // newer than any before.
  static uint64_t LatestStamp() { return latestStamp_; }
  // The newest stamp of this transform and all above it: the world pose has not changed since
  // a moment at which LatestStamp() was at least this.
  uint64_t NewestStampUp() const;

 private:
  GameObject& owner_;
  Vector3 localPosition_{0.0f};
  Quaternion localRotation_{1, 0, 0, 0};
  Vector3 localScale_{1.0f};
  std::optional<Vector3> eulerHint_;
  uint64_t stamp_ = 0;

  // The world matrix and its inverse as last worked out, good while nothing on the way up has
  // changed since (and the parent is the same): most objects are read far more than moved.
  struct CachedMatrix {
    Matrix4 matrix{1.0f};
    uint64_t at = 0;  // LatestStamp() when worked out; 0: never
    const GameObject* parent = nullptr;
  };
  mutable CachedMatrix world_;
  // Made on the first inverse read: few objects are ever asked for one.
  mutable std::unique_ptr<CachedMatrix> worldInverse_;
  bool StillGood(const CachedMatrix& cached) const;
  const Matrix4& WorldMatrix() const;
  const Matrix4& InverseWorldMatrix() const;

  void Touch() { stamp_ = ++latestStamp_; }
  static inline uint64_t latestStamp_ = 0;
};

}  // namespace engine
