#include "platform/physics/bullet_world.h"

#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include <algorithm>

namespace engine {
namespace {

// A race keeps a few hundred manifolds and algorithms alive; the pools' default of 4096 each
// touches about 4 MiB up front. Past the pools Bullet allocates from the heap.
btDefaultCollisionConstructionInfo PoolSizes() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 512;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
  return info;
}

}  // namespace

BulletWorld::BulletWorld()
    : config_(std::make_unique<btDefaultCollisionConfiguration>(PoolSizes())),
      dispatcher_(std::make_unique<FilteringDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       config_.get())),
      filter_(std::make_unique<BroadphaseFilter>()),
      empty_(std::make_unique<btEmptyShape>()) {
  dispatcher_->registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, TRIANGLE_SHAPE_PROXYTYPE, &boxTriangle_);
  solver_->setRandSeed(0);
  broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
  // Static objects are moved by hand and their bounds refreshed then.
  world_->setForceUpdateAllAabbs(false);
  world_->setGravity(btVector3(0, 0, 0));
  InstallCollisionCallbacks();
}

BulletWorld::~BulletWorld() {
  // Objects still in the world belong to components; take them out before the world goes.
  btCollisionObjectArray& objects = world_->getCollisionObjectArray();
  while (objects.size() > 0) world_->removeCollisionObject(objects[objects.size() - 1]);
  world_.reset();
  RemoveCollisionCallbacks();
}

void BulletWorld::Add(btCollisionObject& object) {
  world_->addCollisionObject(&object, -1, -1);
  targets_.MarkStale();
}

void BulletWorld::Add(btRigidBody& body) {
  world_->addRigidBody(&body, -1, -1);
  targets_.MarkStale();
}

void BulletWorld::WakeTouching(const btCollisionObject* object) {
  const int count = dispatcher_->getNumManifolds();
  for (int i = 0; i < count; ++i) {
    const btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(i);
    const btCollisionObject* a = manifold->getBody0();
    const btCollisionObject* b = manifold->getBody1();
    if (object && a != object && b != object) continue;
    // Static and kinematic objects stay as they are.
    a->activate();
    b->activate();
  }
}

void BulletWorld::Remove(btCollisionObject& object) {
  WakeTouching(&object);
  targets_.MarkStale();
  if (btRigidBody* body = btRigidBody::upcast(&object)) {
    world_->removeRigidBody(body);
  } else {
    world_->removeCollisionObject(&object);
  }
}

void BulletWorld::ClearContacts(btCollisionObject& object) {
  WakeTouching(&object);
  if (btBroadphaseProxy* proxy = object.getBroadphaseHandle()) {
    broadphase_->getOverlappingPairCache()->cleanProxyFromPairs(proxy, dispatcher_.get());
  }
}

void BulletWorld::ClearContacts(std::span<btCollisionObject* const> objects) {
  if (objects.empty()) return;
  // Each object carries its place in the list while the pairs are sorted out; what it carried
  // before comes back at the end.
  constexpr int kFirstMark = 1 << 24;
  savedMarks_.clear();
  for (size_t i = 0; i < objects.size(); ++i) {
    savedMarks_.push_back(objects[i]->getUserIndex3());
    if (objects[i]->getUserIndex3() < kFirstMark) objects[i]->setUserIndex3(kFirstMark + static_cast<int>(i));
  }
  auto place = [](const btCollisionObject* object) {
    const int mark = object->getUserIndex3();
    return mark >= kFirstMark ? mark - kFirstMark : -1;
  };
  const int count = dispatcher_->getNumManifolds();
  for (int i = 0; i < count; ++i) {
    const btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(i);
    if (place(manifold->getBody0()) < 0 && place(manifold->getBody1()) < 0) continue;
    manifold->getBody0()->activate();
    manifold->getBody1()->activate();
  }
  // Algorithms go in the order one clean-up per object would free them: the manifolds they
  // release leave the dispatcher's list in that order, and the solver follows the list.
  btOverlappingPairCache& cache = *broadphase_->getOverlappingPairCache();
  btBroadphasePairArray& pairs = cache.getOverlappingPairArray();
  clearing_.clear();
  for (int i = 0; i < pairs.size(); ++i) {
    if (!pairs[i].m_algorithm) continue;
    const int a = place(static_cast<const btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject));
    const int b = place(static_cast<const btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject));
    if (a < 0 && b < 0) continue;
    clearing_.emplace_back(a < 0 ? b : (b < 0 ? a : std::min(a, b)), i);
  }
  std::sort(clearing_.begin(), clearing_.end());
  for (const auto& [object, pair] : clearing_) cache.cleanOverlappingPair(pairs[pair], dispatcher_.get());
  // Backwards, so that an object listed twice gets back what it carried before the first.
  for (size_t i = objects.size(); i-- > 0;) objects[i]->setUserIndex3(savedMarks_[i]);
}

void BulletWorld::ClearAllContacts() {
  WakeTouching(nullptr);
  btCollisionObjectArray& objects = world_->getCollisionObjectArray();
  for (int i = 0; i < objects.size(); ++i) {
    if (btBroadphaseProxy* proxy = objects[i]->getBroadphaseHandle()) {
      broadphase_->getOverlappingPairCache()->cleanProxyFromPairs(proxy, dispatcher_.get());
    }
  }
}

}  // namespace engine
