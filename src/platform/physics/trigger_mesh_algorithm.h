#pragma once
// Bullet's collision algorithm for a trigger box against a static triangle mesh; internal to
// the physics library.
#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>
#include <LinearMath/btVector3.h>

class btCollisionObjectWrapper;
class btPersistentManifold;

namespace engine {

// A trigger only needs to know whether it overlaps the mesh: the search stops at the first
// triangle that a contact would reach into, trying last step's triangle before walking the
// mesh, and the pair's manifold holds that one point or none. The triangles taken and the
// test per triangle are those of the general box-against-mesh path, so a trigger enters, stays
// and exits in the same steps.
class TriggerMeshAlgorithm : public btCollisionAlgorithm {
 public:
  // Box-against-mesh pairs: a trigger's own box gets this algorithm, any other box the
  // general one.
  struct CreateFunc : btCollisionAlgorithmCreateFunc {
    CreateFunc(btCollisionAlgorithmCreateFunc* general, bool meshFirst) : general_(general), meshFirst_(meshFirst) {}
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* body0,
                                                   const btCollisionObjectWrapper* body1) override;

   private:
    btCollisionAlgorithmCreateFunc* general_;
    bool meshFirst_;
  };

  // Whether the pair is a trigger's own box against a triangle mesh.
  static bool Handles(const btCollisionObjectWrapper* box, const btCollisionObjectWrapper* mesh);
  static btCollisionAlgorithm* Create(const btCollisionAlgorithmConstructionInfo& info,
                                      const btCollisionObjectWrapper* box, const btCollisionObjectWrapper* mesh,
                                      bool swapped);

  TriggerMeshAlgorithm(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* box,
                       const btCollisionObjectWrapper* mesh, bool swapped);
  ~TriggerMeshAlgorithm() override;

  void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                        const btDispatcherInfo& info, btManifoldResult* result) override;
  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                 btManifoldResult*) override {
    return 1;
  }
  void getAllContactManifolds(btManifoldArray& manifolds) override;

 private:
  btPersistentManifold* manifold_;
  bool swapped_;
  // The triangle, in the mesh's frame, that overlapped at the last step.
  bool hasLast_ = false;
  btVector3 last_[3];
};

}  // namespace engine
