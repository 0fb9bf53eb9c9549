/*
 * Forwards the game's calls to the shared settings, the table of ignored collider pairs or the
 * physics world. Setters store the new value first and then notify the world through IfAlive(), so
 * they also work while there is none. Ray casts and the transform sync need a world and go through
 * Get().
 */
#include "platform/physics/physics.h"

#include "platform/base/global_state.h"
#include "platform/base/log.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/collider.h"
#include "platform/physics/ignored_pairs.h"
#include "platform/physics/physics_settings.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/layers.h"

namespace engine {

Vector3 Physics::Gravity() { return Settings().gravity; }

void Physics::SetGravity(const Vector3& gravity) {
  // A NaN or infinite value is refused whole, and the previous gravity stays.
  if (!IsFinite(gravity)) {
    Log::Error("[Physics] Gravity is not finite; ignored");
    return;
  }
  Settings().gravity = gravity;
  // GravityChanged() takes no value, so the setting has to be written before this call.
  if (PhysicsWorld* world = PhysicsWorld::IfAlive()) world->GravityChanged();
}

void Physics::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer >= Layers::kCount) {
    Log::Warning(Str("[Physics] Layer ", layer, " is outside 0..31; name \"", name, "\" ignored"));
    return;
  }
  Layers::SetName(layer, std::move(name));
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a >= Layers::kCount || b < 0 || b >= Layers::kCount) {
    Log::Warning(Str("[Physics] Layer pair ", a, ", ", b, " is outside 0..31"));
    return;
  }
  // Nothing to do when the pair is already as asked: a colliding pair with `ignore` false compares
  // true with true. This also avoids dropping all contacts for a repeated call.
  if (Settings().matrix.Collides(a, b) == !ignore) return;
  Settings().matrix.SetCollides(a, b, !ignore);
  // Pairs that stop colliding must lose the contacts they have.
  if (PhysicsWorld* world = PhysicsWorld::IfAlive(); world && ignore) world->ClearAllContacts();
}

bool Physics::GetIgnoreLayerCollision(int a, int b) { return !Settings().matrix.Collides(a, b); }

uint32_t Physics::LayerCollisionMask(int layer) { return Settings().matrix.Mask(layer); }

const LayerCollisionMatrix& Physics::CollisionMatrix() { return Settings().matrix; }

// Layer names and ignored collider pairs are not touched here, nor are existing contacts cleared.
void Physics::ResetSettings() {
  Settings().gravity = Vector3(0.0f, -9.81f, 0.0f);
  Settings().matrix.Reset();
  if (PhysicsWorld* world = PhysicsWorld::IfAlive()) world->GravityChanged();
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
  if (&a == &b) return;
  // Pairs are stored by serial rather than by address, and are recorded even when no world is
  // alive. Setting a pair back ends here, since an ignored pair has no contacts to clear.
  IgnoredPairs::Set(a.Serial(), b.Serial(), ignore);
  if (!ignore) return;
  if (PhysicsWorld* world = PhysicsWorld::IfAlive()) {
    world->ClearContacts(a);
    world->ClearContacts(b);
  }
}

bool Physics::GetIgnoreCollision(const Collider& a, const Collider& b) {
  return IgnoredPairs::Contains(a.Serial(), b.Serial());
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, const RayQuery& query) {
  return PhysicsWorld::Get().Raycast(ray, query, hit);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      uint32_t layerMask) {
  // Fields not set below, such as `exclude`, keep the defaults of RayQuery.
  RayQuery query;
  query.maxDistance = maxDistance;
  query.layerMask = layerMask;
  return PhysicsWorld::Get().Raycast(Ray(origin, direction), query, hit);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, const RayQuery& query) {
  std::vector<RaycastHit> hits;
  PhysicsWorld::Get().RaycastAll(ray, query, hits);
  return hits;
}

void Physics::SyncTransforms() { PhysicsWorld::Get().SyncNow(); }

namespace {
// Constructing this object during static initialization signs the reset up with GlobalState, so no
// other code has to register it.
const GlobalState::SignUp reset([] {
  Physics::ResetSettings();
});
}  // namespace

}  // namespace engine
