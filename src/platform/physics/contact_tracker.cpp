/*
 * Turns the contact manifolds of a step into enter, stay and exit callbacks. Update moves the last
 * step's pairs to previous_, Collect builds the new sorted list in current_, and a merge of the
 * two sorts pairs into ends, begins and persists. Each event then goes to the side with the lower
 * serial first, and on each side to the collider's object and its body's object. Events point into
 * previous_ and current_, so neither list may change until the dispatch is over.
 */
#include "platform/physics/contact_tracker.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <tuple>

#include "platform/physics/bullet_math.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision_filter.h"
#include "platform/physics/physics_slots.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"

namespace engine {
namespace {

// `a` is the lower serial, and `normal` points towards colliderA.
struct RawContact {
  uint64_t a, b;
  bool trigger;
  uint32_t order;  // keeps the manifolds' order within a pair
  Collider* colliderA;
  Collider* colliderB;
  Vector3 point, normal;
};

// The trigger flag is part of the key, so a pair whose collider turns from solid to trigger while
// touching gets a collision exit and then a trigger enter.
auto KeyOf(uint64_t a, uint64_t b, bool trigger) { return std::make_tuple(a, b, trigger); }

// Static so that its capacity is reused from step to step; Collect clears it first.
std::vector<RawContact>& RawBuffer() {
  static std::vector<RawContact> buffer;
  return buffer;
}

Vector3 PreStepVelocity(Rigidbody* body) { return body ? body->Slot().preStepVelocity : Vector3(0.0f); }

}  // namespace

void ContactTracker::Clear() {
  previous_.clear();
  current_.clear();
  contacts_.clear();
}

void ContactTracker::Collect(btCollisionDispatcher& dispatcher) {
  std::vector<RawContact>& raw = RawBuffer();
  raw.clear();
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
    const int count = manifold->getNumContacts();
    for (int j = 0; j < count; ++j) {
      const btManifoldPoint& point = manifold->getContactPoint(j);
      Collider* c0 = ColliderAt(manifold->getBody0(), point.m_index0);
      Collider* c1 = ColliderAt(manifold->getBody1(), point.m_index1);
      if (!c0 || !c1 || c0 == c1) continue;
      const bool trigger = c0->Slot().builtTrigger || c1->Slot().builtTrigger;
      // Bullet also keeps points that are close but still apart. Those count for solids, but a
      // trigger needs a real overlap.
      if (trigger && point.getDistance() > 0.0f) continue;
      const Vector3 middle = FromBt((point.m_positionWorldOnA + point.m_positionWorldOnB) * 0.5f);
      // Bullet's normal points from the second body to the first.
      const Vector3 normal = FromBt(point.m_normalWorldOnB);
      const auto order = static_cast<uint32_t>(raw.size());
      // Ordering by serial makes the key independent of Bullet's body order. If the first body's
      // collider has serial 9 and the second's 4, the contact is stored as (4, 9) with the normal
      // negated, so that it points towards 4.
      if (c0->Serial() < c1->Serial()) {
        raw.push_back({c0->Serial(), c1->Serial(), trigger, order, c0, c1, middle, normal});
      } else {
        raw.push_back({c1->Serial(), c0->Serial(), trigger, order, c1, c0, middle, -normal});
      }
    }
  }
  // Brings the contacts of one pair together even if they come from several manifolds; `order`
  // makes the result fully determined.
  std::sort(raw.begin(), raw.end(), [](const RawContact& x, const RawContact& y) {
    return std::make_tuple(x.a, x.b, x.trigger, x.order) < std::make_tuple(y.a, y.b, y.trigger, y.order);
  });
  current_.clear();
  contacts_.clear();
  for (const RawContact& c : raw) {
    // A new key opens a new pair. Contacts keyed (1,2), (1,2), (1,5) give one pair with
    // firstContact 0 and count 2, and another with firstContact 2 and count 1.
    if (current_.empty() || KeyOf(current_.back().a, current_.back().b, current_.back().trigger) !=
                                KeyOf(c.a, c.b, c.trigger)) {
      Pair pair;
      pair.a = c.a;
      pair.b = c.b;
      pair.trigger = c.trigger;
      pair.colliderA = c.colliderA;
      pair.colliderB = c.colliderB;
      pair.bodyA = c.colliderA->Slot().body;
      pair.bodyB = c.colliderB->Slot().body;
      pair.firstContact = contacts_.size();
      current_.push_back(std::move(pair));
    }
    contacts_.push_back({c.point, c.normal});
    ++current_.back().contactCount;
  }
}

// Without a dispatcher current_ stays empty, so all pairs from the last step end.
void ContactTracker::Update(btCollisionDispatcher* dispatcher) {
  previous_.swap(current_);
  if (dispatcher) {
    Collect(*dispatcher);
  } else {
    current_.clear();
    contacts_.clear();
  }

  ends_.clear();
  begins_.clear();
  persists_.clear();
  auto keep = [](const Ref<Collider>& ref) -> std::shared_ptr<Component> {
    Collider* c = ref.Get();
    return c ? c->shared_from_this() : nullptr;
  };
  // The shared pointers keep both colliders alive until the lists are cleared, whatever the
  // callbacks do. If either can no longer be resolved, the event is dropped.
  auto add = [&](std::vector<Event>& list, Phase phase, const Pair& pair) {
    Event event{phase, &pair, keep(pair.colliderA), keep(pair.colliderB)};
    if (event.keepA && event.keepB) list.push_back(std::move(event));
  };
  // Both lists are sorted by pair; walk them together.
  size_t p = 0, c = 0;
  // With previous (1,2), (1,4) and current (1,2), (2,3), the walk yields persist (1,2), end (1,4),
  // begin (2,3). When one list runs out, the loop condition guarantees that the other still has an
  // entry.
  while (p < previous_.size() || c < current_.size()) {
    const bool takePrevious =
        c == current_.size() ||
        (p < previous_.size() && KeyOf(previous_[p].a, previous_[p].b, previous_[p].trigger) <
                                     KeyOf(current_[c].a, current_[c].b, current_[c].trigger));
    const bool takeCurrent =
        p == previous_.size() ||
        (c < current_.size() && KeyOf(current_[c].a, current_[c].b, current_[c].trigger) <
                                    KeyOf(previous_[p].a, previous_[p].b, previous_[p].trigger));
    if (takePrevious) {
      add(ends_, Phase::End, previous_[p++]);
    } else if (takeCurrent) {
      add(begins_, Phase::Begin, current_[c++]);
    } else {
      // The current pair is used because its contact range refers to the contacts_ just filled.
      add(persists_, Phase::Persist, current_[c++]);
      ++p;
    }
  }
  for (const std::vector<Event>* list : {&ends_, &begins_, &persists_}) {
    for (const Event& event : *list) Dispatch(event);
  }
  ends_.clear();
  begins_.clear();
  persists_.clear();
}

template <typename F>
void ContactTracker::ForEachReceiver(Collider& own, Rigidbody* ownBody, F&& call) {
  auto deliver = [&](GameObject& node) {
    if (node.IsDestroyed() || !node.ActiveInHierarchy()) return;
    const std::shared_ptr<GameObject> keepNode = node.shared_from_this();
    const auto& components = node.Components();
    // Components added by a callback do not get this event, and the second bound covers components
    // removed meanwhile.
    const size_t count = components.size();
    for (size_t i = 0; i < count && i < components.size(); ++i) {
      const std::shared_ptr<Component> component = components[i];
      Behaviour* behaviour = component->AsBehaviour();
      // Checked just before each call, since an earlier callback may have disabled or destroyed
      // this one.
      if (!behaviour || behaviour->IsDestroyed() || !behaviour->IsActiveAndEnabled()) continue;
      call(*behaviour);
    }
  };
  GameObject& node = own.gameObject();
  deliver(node);
  // A body on the collider's own object has been served already.
  if (ownBody && !ownBody->IsDestroyed() && &ownBody->gameObject() != &node) deliver(ownBody->gameObject());
}

void ContactTracker::DeliverSide(const Event& event, bool sideA) {
  const Pair& pair = *event.pair;
  auto* own = static_cast<Collider*>(sideA ? event.keepA.get() : event.keepB.get());
  auto* other = static_cast<Collider*>(sideA ? event.keepB.get() : event.keepA.get());
  // Checked again for each side: if the first side's callback destroys a collider, the second side
  // hears nothing.
  if (own->IsDestroyed() || other->IsDestroyed()) return;
  Rigidbody* ownBody = sideA ? pair.bodyA.Get() : pair.bodyB.Get();
  Rigidbody* otherBody = sideA ? pair.bodyB.Get() : pair.bodyA.Get();

  if (pair.trigger) {
    ForEachReceiver(*own, ownBody, [&](Behaviour& b) {
      switch (event.phase) {
        case Phase::End: b.OnTriggerExit(*other); break;
        case Phase::Begin: b.OnTriggerEnter(*other); break;
        case Phase::Persist: b.OnTriggerStay(*other); break;
      }
    });
    return;
  }

  // One scratch object serves all collision callbacks, so each field is set anew here.
  Collision& collision = scratch_;
  collision.collider = other;
  collision.rigidbody = otherBody;
  collision.relativeVelocity = PreStepVelocity(otherBody) - PreStepVelocity(ownBody);
  collision.contacts.clear();
  // An ended pair's range refers to the contact list of the step before, which has been replaced.
  if (event.phase != Phase::End) {
    // Stored normals point towards side A, so side B gets them reversed.
    const float sign = sideA ? 1.0f : -1.0f;
    for (size_t i = 0; i < pair.contactCount; ++i) {
      const Contact& contact = contacts_[pair.firstContact + i];
      collision.contacts.push_back({contact.point, contact.normal * sign, own, other});
    }
  }
  ForEachReceiver(*own, ownBody, [&](Behaviour& b) {
    switch (event.phase) {
      case Phase::End: b.OnCollisionExit(collision); break;
      case Phase::Begin: b.OnCollisionEnter(collision); break;
      case Phase::Persist: b.OnCollisionStay(collision); break;
    }
  });
}

void ContactTracker::Dispatch(const Event& event) {
  DeliverSide(event, true);
  DeliverSide(event, false);
}

}  // namespace engine
