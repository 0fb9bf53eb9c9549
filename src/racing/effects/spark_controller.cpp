/*
 * Turns the car's contact events into sparks on the side that was hit. Touched picks the side and
 * throws a burst, Scraping runs or stops the steady sparks on the sides Touched has marked, and
 * ScrapeEnded clears the marks. The two side flags are the state these handlers share, so a scrape
 * with no flank contact before it shows nothing.
 */
#include "racing/effects/spark_controller.h"

#include <cmath>

#include "core/materials/project_materials.h"
#include "platform/math/vector_math.h"
#include "platform/physics/collider.h"
#include "platform/reflect/type_registry.h"
#include "racing/vehicle/car.h"

namespace math = engine::math;

namespace {

constexpr int kBurst = 60;
// Contacts nearer the centre line than this are head-on or from behind: no sparks.
constexpr float kFlank = 0.2f;

}  // namespace

// Both materials are fetched before subscribing, because each handler compares against them
// through Sparking. Without a Car to be found, no event is subscribed and no sparks appear.
void SparkController::OnCreate() {
  wallMaterial = ProjectMaterials::PhysicWalls();
  carMaterial = ProjectMaterials::PhysicCar();
  if (Car* car = gameObject().GetComponentInParent<Car>()) {
    car->touched.Add(this, &SparkController::Touched);
    car->scraping.Add(this, &SparkController::Scraping);
    car->scrapeEnded.Add(this, &SparkController::ScrapeEnded);
  }
}

void SparkController::Start() { StopBoth(); }

bool SparkController::Sparking(const engine::Collider* other) const {
  if (!other) return false;
  return ProjectMaterials::Matches(other->Material(), wallMaterial) ||
         ProjectMaterials::Matches(other->Material(), carMaterial);
}

void SparkController::StopBoth() {
  if (leftSparkles) leftSparkles->Stop();
  if (rightSparkles) rightSparkles->Stop();
}

void SparkController::Touched(const engine::Collision& collision) {
  if (collision.contacts.empty()) return;
  const engine::ContactPoint& contact = collision.contacts.front();
  if (!Sparking(contact.otherCollider)) return;
  // Only the first contact decides the side, measured in this object's own space: x of 0.5 is
  // right, -0.5 is left, and 0.1 marks neither.
  const float x = transform().InverseTransformPoint(contact.point).x;
  if (x > kFlank) rightSparklesOn = true;
  if (x < -kFlank) leftSparklesOn = true;
  if (leftSparklesOn && leftSparkles) leftSparkles->Emit(kBurst);
  if (rightSparklesOn && rightSparkles) rightSparkles->Emit(kBurst);
}

void SparkController::Scraping(const engine::Collision& collision) {
  if (collision.contacts.empty()) return;
  const engine::ContactPoint& contact = collision.contacts.front();
  if (!Sparking(contact.otherCollider)) return;
  // One minus the size of the cosine between the contact normal and the relative motion: near 1
  // when sliding along a wall, 0 when hitting it straight on. At 70 degrees from the normal it is
  // about 0.66 and sparks; at 45 degrees it is about 0.29 and does not.
  const float glancing =
      1.0f - std::fabs(math::Dot(contact.normal, math::Normalized(collision.relativeVelocity)));
  if (glancing > 0.5f) {
    if (leftSparklesOn && leftSparkles && !leftSparkles->IsPlaying()) leftSparkles->Play();
    if (rightSparklesOn && rightSparkles && !rightSparkles->IsPlaying()) rightSparkles->Play();
  } else {
    StopBoth();
  }
}

// Checks the collision's collider, so it needs no contact point.
void SparkController::ScrapeEnded(const engine::Collision& collision) {
  if (!Sparking(collision.collider)) return;
  StopBoth();
  leftSparklesOn = rightSparklesOn = false;
}

void SparkController::DeclareType() {
  engine::Reflect<SparkController>("SparkController")
      .Base<engine::Behaviour>()
      .Field("leftSparkles", &SparkController::leftSparkles)
      .Field("rightSparkles", &SparkController::rightSparkles);
}
