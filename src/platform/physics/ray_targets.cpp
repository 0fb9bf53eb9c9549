/*
 * Flattens the colliders into a list of distinct Bullet objects for rays to test. Each solid
 * collider is resolved to its own object or its body's, and colliders sharing an object become one
 * entry with their layer bits combined.
 */
#include "platform/physics/ray_targets.h"

#include <unordered_map>

#include "platform/physics/collider.h"
#include "platform/physics/physics_slots.h"
#include "platform/physics/rigidbody.h"

namespace engine {
namespace {

btCollisionObject* SolidObjectOf(Collider& collider) {
  ColliderSlot& slot = collider.Slot();
  if (!slot.registered || !slot.shape || slot.builtTrigger) return nullptr;
  if (slot.object) return slot.inWorld ? slot.object.get() : nullptr;
  if (!slot.body || slot.childIndex < 0) return nullptr;
  BodySlot& body = slot.body->Slot();
  return body.body && body.inWorld ? body.body.get() : nullptr;
}

}  // namespace

void RayTargets::Rebuild(const std::vector<Collider*>& colliders) {
  targets_.clear();
  std::unordered_map<const btCollisionObject*, size_t> index;
  for (Collider* collider : colliders) {
    btCollisionObject* object = SolidObjectOf(*collider);
    if (!object) continue;
    // The mask keeps the shift within 0..31: layer 33 would give bit 1.
    const uint32_t layer = 1u << (collider->Slot().layer & 31);
    // The map remembers each object's position in targets_, so a later collider of the same body
    // finds its entry.
    auto [found, added] = index.try_emplace(object, targets_.size());
    if (added) {
      targets_.push_back({object, layer, collider->Slot().object ? collider->Slot().rayGrid.get() : nullptr});
    } else {
      targets_[found->second].layers |= layer;
    }
  }
  stale_ = false;
}

}  // namespace engine
