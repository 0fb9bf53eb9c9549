#pragma once
// Bullet's collision algorithm for a box against one triangle of a mesh, in place of the
// general convex one; internal to the physics library.
#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>

class btPersistentManifold;

namespace engine {

// The cars rest on boxes over triangle roads: a closed-form test of the separating axes costs
// a fraction of the general iterative distance search and gives the box a point per corner
// over the triangle.
class BoxTriangleAlgorithm : public btActivatingCollisionAlgorithm {
 public:
  BoxTriangleAlgorithm(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* box,
                       const btCollisionObjectWrapper* triangle);
  ~BoxTriangleAlgorithm() override;

  void processCollision(const btCollisionObjectWrapper* box, const btCollisionObjectWrapper* triangle,
                        const btDispatcherInfo& info, btManifoldResult* result) override;
  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                 btManifoldResult*) override {
    return 1;
  }
  void getAllContactManifolds(btManifoldArray& manifolds) override;

  struct CreateFunc : btCollisionAlgorithmCreateFunc {
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* box,
                                                   const btCollisionObjectWrapper* triangle) override;
  };

 private:
  btPersistentManifold* manifold_;
  bool ownsManifold_ = false;
};

}  // namespace engine
