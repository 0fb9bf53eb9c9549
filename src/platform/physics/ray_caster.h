#pragma once
// Ray casts through a Bullet world; internal to the physics library.
#include <vector>

#include "platform/physics/raycast.h"

class btCollisionWorld;

namespace engine {

bool CastRay(btCollisionWorld& world, const Ray& ray, const RayQuery& query, RaycastHit& hit);
void CastRayAll(btCollisionWorld& world, const Ray& ray, const RayQuery& query, std::vector<RaycastHit>& hits);

}  // namespace engine
