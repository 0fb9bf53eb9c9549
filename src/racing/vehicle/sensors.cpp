/*
 * Casts rays from probe objects on the car and turns the hits into ground state and wall warnings.
 * Init must run first, as it fetches the components, layer masks and reaches that the casts use.
 * FindGround updates the normal, the direction along the ground and the two timers, and tells Car
 * about landings and resets. SweepSidesForWalls passes the nearer wall hit to Drivetrain.
 */
#include "racing/vehicle/sensors.h"

#include <limits>

#include "platform/base/log.h"
#include "platform/physics/physics.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/layers.h"
#include "platform/time/game_time.h"
#include "racing/vehicle/car.h"
#include "racing/vehicle/drivetrain.h"

using engine::Vector3;
namespace math = engine::math;

namespace {

uint32_t LayerMask(const char* name) {
  const int layer = engine::Layers::FromName(name);
  // An unknown layer gives an empty mask; shifting by a negative count would be undefined.
  return layer < 0 ? 0u : 1u << layer;
}

// The probes start inside the car: its own body is never a candidate.
bool Cast(const engine::Rigidbody* self, const Vector3& origin, const Vector3& direction, float reach, uint32_t mask,
          engine::RaycastHit& hit) {
  engine::RayQuery query;
  query.maxDistance = reach;
  query.layerMask = mask;
  query.exclude = self;
  return engine::Physics::Raycast(engine::Ray(origin, direction), hit, query);
}

}  // namespace

void Sensors::Init() {
  groundHitMask = LayerMask("Track");
  wallHitMask = LayerMask("TrackWalls");
  engine::GameObject& self = gameObject();
  rb.Reset(self.GetComponent<engine::Rigidbody>());
  tf.Reset(&self);
  dt.Reset(self.GetComponent<Drivetrain>());
  car.Reset(self.GetComponent<Car>());
  const float scale = transform().LocalScale().x;
  if (carAxis && carBottomPoint) {
    // Local positions leave out the car's own scale, so it is multiplied in. Heights of 0.5 and
    // -0.3 at scale 2 give a reach of 1.6. The two points must share a parent for the subtraction
    // to mean anything.
    groundSearchDistance =
        (carAxis->transform().LocalPosition().y - carBottomPoint->transform().LocalPosition().y) * scale;
  } else {
    engine::Log::Warning(engine::Str("[Sensors] ", self.Name(), " has no ground probe points; reach stays ",
                                     groundSearchDistance));
  }
  if (carForwardBottomPoint) {
    forwardGroundSearchDistance = carForwardBottomPoint->transform().LocalPosition().z * scale;
  } else {
    engine::Log::Warning(engine::Str("[Sensors] ", self.Name(), " has no forward probe point; reach stays ",
                                     forwardGroundSearchDistance));
  }
}

// With the normal along +Y and the car's right along +X this gives +Z, the car's forward.
// Normalizing matters in the air, where groundNormal is not a unit vector.
void Sensors::RefreshCross() { groundCross = math::Normalized(math::Cross(groundNormal, -transform().Right())); }

bool Sensors::FindGround() {
  const float step = engine::Time::FixedDeltaTime();
  const engine::Transform& t = transform();
  const Vector3 origin = carAxis ? carAxis->transform().Position() : t.Position();
  const Vector3 down = -t.Up();

  engine::RaycastHit hit;
  if (Cast(rb.Get(), origin, down, groundSearchDistance, groundHitMask, hit)) {
    groundHit = hit.point;
    groundNormal = hit.normal;
    const engine::Transform& front = proxSensorFront ? proxSensorFront->transform() : t;
    const Vector3 frontOrigin = front.Position();
    const Vector3 frontDirection = front.Forward();
    engine::RaycastHit ahead;
    // Track ahead at less than 33 degrees to the ground below is blended in: flat ground and a
    // 20-degree ramp give a normal tilted by 10 degrees. Steeper or missing track falls through to
    // the wall test, which keeps the normal from the downward ray.
    if (Cast(rb.Get(), frontOrigin, frontDirection, forwardGroundSearchDistance, groundHitMask, ahead) &&
        math::Angle(groundNormal, ahead.normal) < 33.0f) {
      groundNormal = math::Normalized((groundNormal + ahead.normal) / 2.0f);
      isNearGround = true;
    } else if (Cast(rb.Get(), frontOrigin, frontDirection, forwardGroundSearchDistance, wallHitMask, ahead)) {
      isNearGround = true;
    } else {
      // Over ground, but about to leave it.
      isNearGround = false;
    }
    RefreshCross();
    // CarLanded needs the air time, so it is called before the timer is cleared. Hops of 0.2 s or
    // less are not reported.
    if (isNearGround && timeAirborne > 0.2f && car) car->CarLanded(timeAirborne);
    // Over ground but not near it, the timer neither grows nor clears.
    if (isNearGround) timeAirborne = 0;
    return isNearGround;
  }

  isNearGround = false;
  groundNormal = -engine::Physics::Gravity();
  RefreshCross();
  timeAirborne += step;
  engine::RaycastHit below;
  // A much longer ray tells a jump above the track from having no track below at all.
  isGroundBelow = Cast(rb.Get(), origin, down, 100.0f, groundHitMask, below);
  if (isGroundBelow) {
    timeFlipped = 0;
  } else {
    // Nothing below the car's own down axis: off the track, or on its roof.
    timeFlipped += step;
    if (timeFlipped > 2.0f) {
      if (car) car->ResetMe();
      // Without this, ResetMe would be called again on every further step with no track below.
      timeFlipped = 0;
    }
  }
  return isNearGround;
}

void Sensors::SweepSidesForWalls() {
  if (!rb || !dt) return;
  const float step = engine::Time::FixedDeltaTime();
  // Looks four steps of travel ahead: 50 units per second at a step of 0.02 s reach 4 units. The
  // lower bound keeps the ray from having zero length when the car stands still.
  const float reach =
      math::Clamp(math::Magnitude(rb->Velocity()) * step * 4.0f, 0.01f, std::numeric_limits<float>::max());
  engine::RaycastHit left;
  engine::RaycastHit right;
  // A missing side sensor counts as no hit. The distances are compared only when both casts have
  // filled their hits.
  const bool leftHit = proxSensorLeft && Cast(rb.Get(), proxSensorLeft->transform().Position(),
                                              proxSensorLeft->transform().Forward(), reach, wallHitMask, left);
  const bool rightHit = proxSensorRight && Cast(rb.Get(), proxSensorRight->transform().Position(),
                                                proxSensorRight->transform().Forward(), reach, wallHitMask, right);
  if (leftHit && rightHit) {
    dt->WillHitWall(left.distance < right.distance ? left : right);
  } else if (leftHit) {
    dt->WillHitWall(left);
  } else if (rightHit) {
    dt->WillHitWall(right);
  }
}

void Sensors::DeclareType() {

  engine::Reflect<Sensors>("Sensors")
      .Base<engine::Behaviour>()
      .Field("proxSensorLeft", &Sensors::proxSensorLeft)
      .Field("proxSensorRight", &Sensors::proxSensorRight)
      .Field("proxSensorFront", &Sensors::proxSensorFront)
      .Field("carAxis", &Sensors::carAxis)
      .Field("carBottomPoint", &Sensors::carBottomPoint)
      .Field("carForwardBottomPoint", &Sensors::carForwardBottomPoint)
      .Method("SweepSidesForWalls", &Sensors::SweepSidesForWalls);
}
