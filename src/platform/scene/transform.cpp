/*
 * Stores each pose relative to the parent and works out world values by walking up the parent
 * chain. World setters convert into the parent's space and end in the local fields, and each such
 * change takes a fresh number from one shared counter. The world matrix and its inverse are cached
 * with the counter's value at that time, so a read compares stamps up the chain instead of
 * multiplying again. A local field written without a stamp would leave stale matrices here and in
 * all descendants. SetParent also moves the object between the child lists and the World's roots.
 */
#include "platform/scene/transform.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace engine {

void Transform::SetLocalRotation(const Quaternion& q) {
  localRotation_ = glm::normalize(q);
  // The kept angles belong to the old rotation; left in place, LocalEulerAngles would go on
  // returning them.
  eulerHint_.reset();
  Touch();
}

Vector3 Transform::LocalEulerAngles() const {
  if (eulerHint_) return *eulerHint_;
  return math::ToEuler(localRotation_);
}

void Transform::SetLocalEulerAngles(const Vector3& degrees) {
  localRotation_ = math::Euler(degrees);
  // Angles read back exactly as given: 370 stays 370 until a rotation is set by quaternion.
  eulerHint_ = degrees;
  Touch();
}

Transform* Transform::Parent() const {
  return owner_.parent_ ? &owner_.parent_->transform_ : nullptr;
}

Vector3 Transform::Position() const {
  const Transform* parent = Parent();
  return parent ? parent->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& p) {
  const Transform* parent = Parent();
  localPosition_ = parent ? parent->InverseTransformPoint(p) : p;
  Touch();
}

Quaternion Transform::Rotation() const {
  const Transform* parent = Parent();
  // Composed from rotations rather than taken from the matrix, so scale never enters it.
  return parent ? parent->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& q) {
  const Transform* parent = Parent();
  // Solves parent * local = q for local: under a parent turned 90 degrees about y, a world turn of
  // 120 about y is stored as 30.
  SetLocalRotation(parent ? math::Inverse(parent->Rotation()) * q : q);
}

Vector3 Transform::EulerAngles() const {
  // A root's world angles are its local ones, kept as set.
  return Parent() ? math::ToEuler(Rotation()) : LocalEulerAngles();
}

void Transform::SetEulerAngles(const Vector3& degrees) {
  if (!Parent()) {
    SetLocalEulerAngles(degrees);
  } else {
    SetRotation(math::Euler(degrees));
  }
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
  SetPosition(p);
  SetRotation(q);
}

Vector3 Transform::LossyScale() const {
  const Transform* parent = Parent();
  return parent ? parent->LossyScale() * localScale_ : localScale_;
}

Vector3 Transform::Forward() const { return Rotation() * Vector3(0, 0, 1); }
Vector3 Transform::Right() const { return Rotation() * Vector3(1, 0, 0); }
Vector3 Transform::Up() const { return Rotation() * Vector3(0, 1, 0); }
void Transform::SetForward(const Vector3& forward) { SetRotation(math::LookRotation(forward)); }

bool Transform::StillGood(const CachedMatrix& cached) const {
  // A matrix cached at 7 is stale once this transform or one above it is stamped 8, while a stamp
  // of 8 elsewhere leaves it good. The parent is compared as well because World::Detach clears
  // parent_ without a stamp.
  return cached.at != 0 && cached.parent == owner_.parent_ && NewestStampUp() <= cached.at;
}

const Matrix4& Transform::WorldMatrix() const {
  if (StillGood(world_)) return world_.matrix;
  const Matrix4 local = math::TRS(localPosition_, localRotation_, localScale_);
  const Transform* parent = Parent();
  world_.matrix = parent ? parent->WorldMatrix() * local : local;
  // The shared counter, not this transform's own stamp: any later change, at whatever level above,
  // is then sure to be greater.
  world_.at = latestStamp_;
  world_.parent = owner_.parent_;
  return world_.matrix;
}

const Matrix4& Transform::InverseWorldMatrix() const {
  if (!worldInverse_) worldInverse_ = std::make_unique<CachedMatrix>();
  CachedMatrix& inverse = *worldInverse_;
  if (StillGood(inverse)) return inverse.matrix;
  // WorldMatrix brings its own cache up to date first, so the inverse is always taken from a
  // current matrix.
  inverse.matrix = glm::inverse(WorldMatrix());
  inverse.at = latestStamp_;
  inverse.parent = owner_.parent_;
  return inverse.matrix;
}

Matrix4 Transform::LocalToWorldMatrix() const { return WorldMatrix(); }

Matrix4 Transform::WorldToLocalMatrix() const { return InverseWorldMatrix(); }

// w = 1 lets the translation column apply; the vector versions pass 0 to leave it out.
Vector3 Transform::TransformPoint(const Vector3& p) const { return Vector3(WorldMatrix() * Vector4(p, 1.0f)); }

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
  return Vector3(InverseWorldMatrix() * Vector4(p, 1.0f));
}

Vector3 Transform::TransformDirection(const Vector3& d) const { return Rotation() * d; }
Vector3 Transform::InverseTransformDirection(const Vector3& d) const {
  return math::Inverse(Rotation()) * d;
}
Vector3 Transform::TransformVector(const Vector3& v) const { return Vector3(WorldMatrix() * Vector4(v, 0.0f)); }
Vector3 Transform::InverseTransformVector(const Vector3& v) const {
  return Vector3(InverseWorldMatrix() * Vector4(v, 0.0f));
}

void Transform::Translate(const Vector3& delta, Space space) {
  // A Self delta is turned but not scaled, so its length stays in world units.
  SetPosition(Position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space space) {
  const Quaternion q = math::Euler(eulerDegrees);
  if (space == Space::Self) {
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    SetLocalRotation(localRotation_ * q);
  } else {
    SetRotation(q * Rotation());
  }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
  const Quaternion q = math::AngleAxis(degrees, axis);
  SetPosition(point + q * (Position() - point));
  SetRotation(q * Rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& up) {
  const Vector3 direction = target - Position();
  // Within about 1e-6 units of the target there is no usable direction, so the rotation is left
  // alone.
  if (math::SqrMagnitude(direction) < 1e-12f) return;
  SetRotation(math::LookRotation(direction, up));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  GameObject* newParent = parent ? &parent->owner_ : nullptr;
  // Setting the same parent again changes nothing, not even the place among the siblings.
  if (newParent == owner_.parent_) return;
  // A destroyed object leaves with its tree; a live one must not be hung below it.
  if (owner_.IsDestroyed()) {
    Log::Error(Str("[Transform] Cannot move ", owner_.Name(), ": it is destroyed"));
    return;
  }
  if (newParent && newParent->IsDestroyed()) {
    Log::Error(Str("[Transform] Cannot make ", owner_.Name(), " a child of ", newParent->Name(),
                   ": it is destroyed"));
    return;
  }
  // The walk starts at the new parent itself, so an object cannot become its own parent either; a
  // cycle would make every walk up the chain endless.
  for (GameObject* p = newParent; p; p = p->parent_) {
    if (p == &owner_) {
      Log::Error(Str("[Transform] Cannot make ", owner_.Name(), " a child of its own child"));
      return;
    }
  }
  // Read while the old parent is still linked; after the switch these would give the pose under
  // the new one.
  const Vector3 worldPosition = Position();
  const Quaternion worldRotation = Rotation();
  const Vector3 worldScale = LossyScale();

  // Holds a share while the object is in no list; the erase below could otherwise free it.
  std::shared_ptr<GameObject> self = owner_.shared_from_this();
  if (owner_.parent_) {
    auto& siblings = owner_.parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), self), siblings.end());
  } else {
    World::Get().ReleaseRoot(&owner_);
  }
  owner_.parent_ = newParent;
  // Stamps this transform so that its descendants' cached matrices go stale too; their own parent
  // pointers have not changed.
  Touch();
  if (newParent) {
    newParent->children_.push_back(self);
  } else {
    World::Get().AdoptRoot(self);
  }

  if (worldPositionStays) {
    // The scale first, so that the pose's change stamp covers it too.
    const Vector3 parentScale = parent ? parent->LossyScale() : Vector3(1.0f);
    for (int i = 0; i < 3; ++i) {
      // World scale 6 under a parent of 2 becomes 3. On an axis where the parent's scale is zero
      // the world value is kept, avoiding a division by zero.
      localScale_[i] = parentScale[i] != 0.0f ? worldScale[i] / parentScale[i] : worldScale[i];
    }
    SetPosition(worldPosition);
    SetRotation(worldRotation);
  }
  // Left until the links and the pose are final, since the new parent may switch the object on or
  // off.
  owner_.UpdateActiveInHierarchy();
}

uint64_t Transform::NewestStampUp() const {
  uint64_t newest = stamp_;
  for (const Transform* t = Parent(); t; t = t->Parent()) newest = std::max(newest, t->stamp_);
  return newest;
}

// Children marked destroyed are counted until they are detached.
int Transform::ChildCount() const { return static_cast<int>(owner_.children_.size()); }

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) return nullptr;
  return &owner_.children_[index]->transform_;
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    // Empty parts are skipped, so leading, doubled and trailing slashes do no harm, and an empty
    // path gives this transform itself.
    if (name.empty() || name == ".") continue;
    const Transform* next = nullptr;
    if (name == "..") {
      // "Arm/../Leg" goes down to Arm, back up and on to Leg; going above a root finds nothing.
      next = current->Parent();
    } else {
      for (const auto& child : current->owner_.children_) {
        if (!child->IsDestroyed() && child->Name() == name) {
          next = &child->transform_;
          break;
        }
      }
    }
    if (!next) return nullptr;
    current = next;
  }
  return const_cast<Transform*>(current);
}

Transform& Transform::Root() {
  Transform* t = this;
  while (t->Parent()) t = t->Parent();
  return *t;
}

bool Transform::IsChildOf(const Transform& other) const {
  // A transform counts as a child of itself.
  for (const Transform* t = this; t; t = t->Parent()) {
    if (t == &other) return true;
  }
  return false;
}

int Transform::SiblingIndex() const {
  const auto& siblings = owner_.parent_ ? owner_.parent_->children_ : World::Get().Roots();
  for (size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == &owner_) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace engine
