#include "platform/physics/bullet_world.h"

#include <BulletCollision/CollisionShapes/btEmptyShape.h>

namespace engine {

BulletWorld::BulletWorld()
    : config_(std::make_unique<btDefaultCollisionConfiguration>()),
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
