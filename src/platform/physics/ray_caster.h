#pragma once
// Ray casts through a Bullet world; internal to the physics library.
#include <vector>

#include "platform/physics/ray_targets.h"
#include "platform/physics/raycast.h"

class btCollisionWorld;

namespace engine {

// `targets` must be current for the world.
bool CastRay(btCollisionWorld& world, const RayTargets& targets, const Ray& ray, const RayQuery& query,
             RaycastHit& hit);
void CastRayAll(btCollisionWorld& world, const RayTargets& targets, const Ray& ray, const RayQuery& query,
                std::vector<RaycastHit>& hits);

}  // namespace engine
