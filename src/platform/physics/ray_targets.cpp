#include "platform/physics/ray_targets.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/physics/collider.h"
#include "platform/physics/physics_slots.h"
#include "platform/physics/rigidbody.h"

namespace engine {
namespace {

// Room around each object's bounds, wider than the bounds test's rounding.
constexpr float kRoom = 0.05f;
constexpr int kMaxSide = 64;
constexpr int kMaxCells = 9;

btCollisionObject* SolidObjectOf(Collider& collider) {
  ColliderSlot& slot = collider.Slot();
  if (!slot.registered || !slot.shape || slot.builtTrigger) return nullptr;
  if (slot.object) return slot.inWorld ? slot.object.get() : nullptr;
  if (!slot.body || slot.childIndex < 0) return nullptr;
  BodySlot& body = slot.body->Slot();
  return body.body && body.inWorld ? body.body.get() : nullptr;
}

// Only objects Bullet itself never moves; scripts moving them mark the index.
bool Still(const btCollisionObject& object) { return object.isStaticObject() && !btRigidBody::upcast(&object); }

int Cell(float offset, float size, int count) {
  const float cell = offset / size;
  if (!(cell > 0.0f)) return 0;
  return cell >= static_cast<float>(count - 1) ? count - 1 : static_cast<int>(cell);
}

}  // namespace

void RayTargets::Rebuild(const std::vector<Collider*>& colliders) {
  targets_.clear();
  std::unordered_map<const btCollisionObject*, size_t> index;
  for (Collider* collider : colliders) {
    btCollisionObject* object = SolidObjectOf(*collider);
    if (!object) continue;
    const uint32_t layer = 1u << (collider->Slot().layer & 31);
    auto [found, added] = index.try_emplace(object, targets_.size());
    if (added) {
      targets_.push_back({object, layer, collider->Slot().object ? collider->Slot().rayGrid.get() : nullptr});
    } else {
      targets_[found->second].layers |= layer;
    }
  }
  stale_ = false;
  placesStale_ = true;
}

void RayTargets::Place() {
  placesStale_ = false;
  moving_.clear();
  cellStart_.clear();
  cellTargets_.clear();
  columns_ = rows_ = 0;
  float minX = BT_LARGE_FLOAT, minZ = BT_LARGE_FLOAT, maxX = -BT_LARGE_FLOAT, maxZ = -BT_LARGE_FLOAT;
  std::vector<uint32_t> still;
  for (uint32_t i = 0; i < targets_.size(); ++i) {
    const btCollisionObject& object = *targets_[i].object;
    const btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    if (!proxy || !Still(object)) {
      moving_.push_back(i);
      continue;
    }
    still.push_back(i);
    minX = std::min(minX, proxy->m_aabbMin.x());
    minZ = std::min(minZ, proxy->m_aabbMin.z());
    maxX = std::max(maxX, proxy->m_aabbMax.x());
    maxZ = std::max(maxZ, proxy->m_aabbMax.z());
  }
  if (still.empty() || !std::isfinite(maxX - minX) || !std::isfinite(maxZ - minZ)) {
    moving_.insert(moving_.end(), still.begin(), still.end());
    std::sort(moving_.begin(), moving_.end());
    return;
  }
  originX_ = minX - kRoom;
  originZ_ = minZ - kRoom;
  const float width = maxX - minX + 2 * kRoom, depth = maxZ - minZ + 2 * kRoom;
  cellSize_ = std::max(width, depth) / static_cast<float>(kMaxSide);
  columns_ = std::clamp(static_cast<int>(std::ceil(width / cellSize_)), 1, kMaxSide);
  rows_ = std::clamp(static_cast<int>(std::ceil(depth / cellSize_)), 1, kMaxSide);
  const size_t cells = static_cast<size_t>(columns_) * static_cast<size_t>(rows_);
  std::vector<std::vector<uint32_t>> lists(cells);
  for (const uint32_t i : still) {
    const btBroadphaseProxy& proxy = *targets_[i].object->getBroadphaseHandle();
    const int x0 = Cell(proxy.m_aabbMin.x() - kRoom - originX_, cellSize_, columns_);
    const int x1 = Cell(proxy.m_aabbMax.x() + kRoom - originX_, cellSize_, columns_);
    const int z0 = Cell(proxy.m_aabbMin.z() - kRoom - originZ_, cellSize_, rows_);
    const int z1 = Cell(proxy.m_aabbMax.z() + kRoom - originZ_, cellSize_, rows_);
    for (int z = z0; z <= z1; ++z) {
      for (int x = x0; x <= x1; ++x) lists[static_cast<size_t>(z) * columns_ + x].push_back(i);
    }
  }
  cellStart_.reserve(cells + 1);
  cellStart_.push_back(0);
  for (const auto& list : lists) {
    cellTargets_.insert(cellTargets_.end(), list.begin(), list.end());
    cellStart_.push_back(static_cast<uint32_t>(cellTargets_.size()));
  }
}

const std::vector<uint32_t>* RayTargets::Near(const btVector3& low, const btVector3& high) {
  if (placesStale_) Place();
  if (columns_ == 0) return &moving_;
  near_.clear();
  const float right = originX_ + cellSize_ * static_cast<float>(columns_);
  const float far = originZ_ + cellSize_ * static_cast<float>(rows_);
  const bool outside = high.x() < originX_ || low.x() > right || high.z() < originZ_ || low.z() > far;
  if (!outside) {
    const int x0 = Cell(low.x() - originX_, cellSize_, columns_), x1 = Cell(high.x() - originX_, cellSize_, columns_);
    const int z0 = Cell(low.z() - originZ_, cellSize_, rows_), z1 = Cell(high.z() - originZ_, cellSize_, rows_);
    if ((x1 - x0 + 1) * (z1 - z0 + 1) > kMaxCells) return nullptr;
    for (int z = z0; z <= z1; ++z) {
      for (int x = x0; x <= x1; ++x) {
        const size_t cell = static_cast<size_t>(z) * columns_ + x;
        near_.insert(near_.end(), cellTargets_.begin() + cellStart_[cell], cellTargets_.begin() + cellStart_[cell + 1]);
      }
    }
  }
  near_.insert(near_.end(), moving_.begin(), moving_.end());
  std::sort(near_.begin(), near_.end());
  near_.erase(std::unique(near_.begin(), near_.end()), near_.end());
  return &near_;
}

}  // namespace engine
