#pragma once
// Collision and trigger callbacks from the contact manifolds; internal to the physics library.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/collision.h"
#include "platform/scene/ref.h"

class btCollisionDispatcher;

namespace engine {

class Behaviour;
class Collider;
class Component;
class Rigidbody;

// After each step: every pair of colliders with contact points (triggers: overlapping points)
// is a touching pair. A pair that starts touching begins, one still touching persists, one no
// longer touching (or gone) ends. Callbacks run for all ends, then all begins, then all
// persists, each in the order of the pairs' collider serials.
class ContactTracker {
 public:
  void Update(btCollisionDispatcher* dispatcher);
  void Clear();

 private:
  struct Contact {
    Vector3 point;
    Vector3 normal;  // towards the pair's first collider
  };
  struct Pair {
    uint64_t a = 0, b = 0;
    bool trigger = false;
    Ref<Collider> colliderA, colliderB;
    Ref<Rigidbody> bodyA, bodyB;
    size_t firstContact = 0, contactCount = 0;
  };
  enum class Phase { End, Begin, Persist };
  struct Event {
    Phase phase;
    const Pair* pair;
    std::shared_ptr<Component> keepA, keepB;
  };

  void Collect(btCollisionDispatcher& dispatcher);
  void Dispatch(const Event& event);
  void DeliverSide(const Event& event, bool sideA);
  template <typename F>
  void ForEachReceiver(Collider& own, Rigidbody* ownBody, F&& call);

  std::vector<Pair> previous_, current_;
  std::vector<Contact> contacts_;
  std::vector<Event> ends_, begins_, persists_;
  Collision scratch_;
};

}  // namespace engine
