/*
 * Checks what a collision costs a car: hit points, speed, nitro, camera shakes and the cooldowns
 * between hits. Most tests build a collision with Contact and pass it straight to the drivetrain's
 * OnCollisionEnter, so the impact speed and contact point are exact and do not depend on the
 * physics engine; two tests drive a car into the wall through the simulation instead. Racer
 * prepares the cars with ten hit points and records their shakes in the fixture. The derived
 * fixtures add a wall or a pair of cars to the ground that HitsTest lays.
 */
#include <cmath>
#include <vector>

#include "platform/physics/box_collider.h"
#include "platform/physics/collision.h"
#include "support/log_capture.h"
#include "vehicle_test_support.h"

namespace vehicle_test {
namespace {

// Fixed values replace those of the template, so the expected hit points can be written as 10
// minus the damage.
CarParams Params() {
  CarParams p;
  p.hitPoints = 10;
  p.currentHitPoints = 10;
  // Filled by position: top speed 300, throttle 10 per second, reverse 8.3, then brake 26.5.
  // Reordering the struct's fields would silently change the car.
  p.dtParams = {300.0f, 10.0f, 8.3f, 26.5f, 45.6f, DrivetrainType::AWD};
  p.nitroParams = {50.0f, 4, 5.0f};
  return p;
}

engine::Collider* BodyCollider(Car& car) { return car.gameObject().GetComponent<engine::BoxCollider>(); }

// One contact between the car's body collider and `other`, seen from the car, with the given
// relative speed.
engine::Collision Contact(Car& car, engine::Collider& other, const Vector3& point, float speed) {
  engine::Collision collision;
  collision.collider = &other;
  // Only this vector carries the impact speed. It is independent of the body's own velocity, which
  // the tests set separately.
  collision.relativeVelocity = Vector3(0, 0, -speed);
  engine::ContactPoint contact;
  contact.point = point;
  // Points back along the track, matching the face of the wall. Car and traffic contacts carry the
  // same normal; the car tests vary the contact point instead.
  contact.normal = Vector3(0, 0, -1);
  contact.thisCollider = BodyCollider(car);
  contact.otherCollider = &other;
  collision.contacts.push_back(contact);
  return collision;
}

class HitsTest : public VehicleTest {
 protected:
  void SetUp() override {
    VehicleTest::SetUp();
    Ground();
  }
  void Shaken(float factor) { shakes.push_back(factor); }

  // Yaw is in degrees about the vertical axis: 0 faces the wall along +z, and 90 faces along +x.
  // Parameters are loaded last, over those the spawned car came with.
  Car* Racer(int id, bool isPlayer, const Vector3& position, float yaw = 0.0f) {
    Car* car = SpawnCar(id, isPlayer, "Test", position, yaw);
    car->jolted.Add(this, &HitsTest::Shaken);
    car->LoadParams(Params());
    return car;
  }

  // Shake factors in order of arrival, from every car that Racer made during the test.
  std::vector<float> shakes;
};

// A wall across the track 2.5 ahead of the origin, its face toward the car.
class WallHitsTest : public HitsTest {
 protected:
  void SetUp() override {
    HitsTest::SetUp();
    // Centred at z = 3 and 1 deep, so the near face lies at 3 - 0.5 = 2.5, the z used for the
    // contact points.
    wall = Wall(Vector3(0, 1, 3.0f), Vector3(60, 4, 1))->GetComponent<engine::Collider>();
  }
  engine::Collider* wall = nullptr;
};

struct WallCase {
  float heading;  // degrees between the car's heading and the wall's surface
  float speed;
  int damage;
  // Share of the speed that remains: 0.5 turns 15 into 7.5, and 1.0 means the hit costs nothing.
  float velocityFactor;
};

// From 45 degrees up a hit costs two points and half the speed; between 22.5 and 45 it costs one
// point and a quarter. At 22.5 or less it only scrapes off a tenth, and the rows place the limit
// for that between 19.5 and 20.5. A head-on hit counts at 16.5 but not at 16.
TEST_F(WallHitsTest, HeadingAndSpeedDecideDamageAndSpeedLoss) {
  const WallCase cases[] = {
      {90.0f, 30.0f, 2, 0.5f},  {46.0f, 30.0f, 2, 0.5f},  {44.0f, 30.0f, 1, 0.75f}, {23.0f, 30.0f, 1, 0.75f},
      {22.0f, 30.0f, 0, 0.9f},  {22.0f, 20.5f, 0, 0.9f},  {22.0f, 19.5f, 0, 1.0f},  {10.0f, 25.0f, 0, 0.9f},
      {90.0f, 16.5f, 2, 0.5f},  {90.0f, 16.0f, 0, 1.0f},  {60.0f, 12.0f, 0, 1.0f},
      // The edges themselves, whatever the rounding of the car's rotation.
      {45.0f, 30.0f, 2, 0.5f},  {22.5f, 30.0f, 0, 0.9f},  {67.5f, 30.0f, 2, 0.5f},
  };
  for (const WallCase& c : cases) {
    // The heading is measured from the wall's surface, the yaw from its perpendicular. A heading
    // of 90 gives yaw 0, straight at the wall; 22 gives yaw 68, almost along it.
    Car* car = Racer(0, true, Vector3(0.0f), 90.0f - c.heading);
    Steps(2);
    const Vector3 velocity = car->transform().Forward() * 15.0f;
    Body(*car).SetVelocity(velocity);
    // No step runs between setting the velocity and this call, so drag and grip cannot blur the
    // speed compared below.
    car->dt->OnCollisionEnter(Contact(*car, *wall, Vector3(0, 0.5f, 2.5f), c.speed));
    EXPECT_EQ(car->hitPoints, 10 - c.damage) << "heading " << c.heading << " speed " << c.speed;
    EXPECT_NEAR(engine::math::Magnitude(Body(*car).Velocity()), 15.0f * c.velocityFactor, 1e-3f)
        << "heading " << c.heading << " speed " << c.speed;
    // Holds for every row, including those too slow to cost anything: the contact and its normal
    // are recorded regardless of damage.
    EXPECT_TRUE(car->dt->isCollidingWithWall);
    EXPECT_NEAR(engine::math::Distance(car->dt->hitWallNormal, Vector3(0, 0, -1)), 0.0f, 1e-4f);
    engine::Destroy(&car->gameObject());
    Steps(1);
  }
}

TEST_F(WallHitsTest, DamagingHitPutsNitroOut) {
  // One heading from the one-point band and one from the two-point band, as either kind of damage
  // must put the nitro out.
  for (float heading : {30.0f, 60.0f}) {
    Car* car = Racer(0, true, Vector3(0.0f), 90.0f - heading);
    Steps(2);
    Input(*car).nitro = true;
    // The request takes effect in the fixed step, so one has to run before the nitro is on.
    Steps(1);
    ASSERT_TRUE(car->nitro->on);
    car->dt->OnCollisionEnter(Contact(*car, *wall, Vector3(0, 0.5f, 2.5f), 30.0f));
    EXPECT_FALSE(car->nitro->on) << "heading " << heading;
    EXPECT_FALSE(Input(*car).nitro) << "the driver's request is cleared too";
    engine::Destroy(&car->gameObject());
    Steps(1);
  }
}

TEST_F(WallHitsTest, WallBehindTheCarOrOutOfReachChangesOnlyTheNormal) {
  // Turned by 180 degrees, the car faces away from the wall, yet the contact is as fast as a
  // damaging one.
  Car* car = Racer(0, true, Vector3(0.0f), 180.0f);
  Steps(2);
  testing_support::LogCapture log;
  car->dt->OnCollisionEnter(Contact(*car, *wall, Vector3(0, 0.5f, 2.5f), 40.0f));
  EXPECT_EQ(car->hitPoints, 10) << "the wall lies behind the car's origin";
  EXPECT_NEAR(engine::math::Distance(car->dt->hitWallNormal, Vector3(0, 0, -1)), 0.0f, 1e-4f);

  // The car now faces the wall, but the face is 12.5 ahead of it. The handler's cast does not
  // reach that far, so it logs the miss and takes no hit points.
  car->transform().SetPosition(Vector3(0, 0.34f, -10.0f));
  car->transform().SetRotation(engine::math::Identity());
  car->dt->OnCollisionEnter(Contact(*car, *wall, Vector3(0, 0.5f, 2.5f), 40.0f));
  EXPECT_TRUE(log.Contains("WallHit, but no cast"));
  EXPECT_EQ(car->hitPoints, 10);
  EXPECT_TRUE(car->dt->isCollidingWithWall) << "the contact still counts as the wall contact";
}

TEST_F(WallHitsTest, WallHitShakesTheCameraBySignedAngleAndSpeed) {
  Car* car = Racer(0, true, Vector3(0.0f));
  Steps(2);
  // The body moves at 20, but the first contact reports only 10, and it is the contact's speed
  // that is held against the limit of 16.
  Body(*car).SetVelocity(engine::math::Euler(0, -30, 0) * Vector3(0, 0, 20));
  car->dt->OnCollisionEnter(Contact(*car, *wall, Vector3(0, 0.5f, 2.5f), 10.0f));
  ASSERT_TRUE(shakes.empty()) << "below speed 16 nothing happens";
  // The velocity meets the wall 60 degrees from its surface: c = 60 -> clamp 10 -> 1 * 18 / 20.
  car->dt->OnCollisionEnter(Contact(*car, *wall, Vector3(0, 0.5f, 2.5f), 18.0f));
  // The mirrored approach gives c = -60, which the clamp takes as 5.
  Body(*car).SetVelocity(engine::math::Euler(0, 30, 0) * Vector3(0, 0, 20));
  // Follows the previous hit without a step between them, so this also shows that wall shakes have
  // no cooldown.
  car->dt->OnCollisionEnter(Contact(*car, *wall, Vector3(0, 0.5f, 2.5f), 18.0f));
  ASSERT_EQ(shakes.size(), 2u);
  // The factor is the clamped angle over 10 times the speed over 20: 10/10 * 18/20 = 0.9, and 5/10
  // * 18/20 = 0.45.
  EXPECT_NEAR(shakes[0], 0.9f, 1e-3f);
  EXPECT_NEAR(shakes[1], 0.45f, 1e-3f);
}

TEST_F(WallHitsTest, DrivingIntoAWallBeginsOneContactAndOneHit) {
  Car* car = Racer(0, true, Vector3(0, 0, -3.0f));
  Steps(5);
  Input(*car).throttle = 1;
  // At 30 the car covers 0.6 per step and reaches the wall within ten steps, so it spends most of
  // the 50 steps pushing against it.
  Body(*car).SetVelocity(Vector3(0, 0, 30));
  Steps(50);
  EXPECT_EQ(car->hitPoints, 8) << "one head-on begin, however long the car pushes";
  EXPECT_TRUE(car->dt->isCollidingWithWall);
  EXPECT_LT(car->transform().Position().z, 0.6f) << "the wall stops it";
}

// Nose against the wall at a standstill: the push-back acts only while the car moves and steers
// away, so nothing frees it by itself; the brake reverses it out.
TEST_F(WallHitsTest, ACarStoppedNoseFirstOnAWallReversesOutWithTheBrake) {
  Car* car = Racer(0, true, Vector3(0, 0, -3.0f));
  Steps(5);
  Input(*car).throttle = 1;
  Body(*car).SetVelocity(Vector3(0, 0, 30));
  Steps(120);
  // Reference for both checks below: steering must leave the car here, and braking must move it
  // back.
  const float stuck = car->transform().Position().z;
  ASSERT_LT(std::fabs(car->dt->velo), 1.0f) << "pinned against the wall";
  Input(*car).throttle = 0;
  Input(*car).steer = 1;
  Steps(60);
  EXPECT_NEAR(car->transform().Position().z, stuck, 0.2f) << "steering at a standstill does not free it";
  Input(*car).steer = 0;
  Input(*car).brake = 1;
  // Reverse gains 8.3 per second, so 1.2 s from rest could cover up to about 6; the check asks for
  // more than 1.
  Steps(60);
  EXPECT_LT(car->transform().Position().z, stuck - 1.0f) << "backs away from the wall";
  EXPECT_LT(car->dt->velo, 0.0f);
}

// The ground probe's normal in the air is the whole gravity vector; the hit's angles must be
// taken about the unit normal.
TEST_F(WallHitsTest, AirborneHitMeasuresItsAngleAboutTheUnitNormal) {
  Car* car = Racer(0, true, Vector3(0, 30, 0), 30.0f);
  car->dt->forcedStop = false;
  Steps(1);
  ASSERT_FALSE(car->dt->sensors->isNearGround);
  // Confirms the precondition of the test: with a normal of unit length the hit below would prove
  // nothing.
  ASSERT_GT(engine::math::Magnitude(car->dt->sensors->groundNormal), 9.0f);
  wall->transform().SetPosition(Vector3(0, 30, 3.0f));
  // The wall was moved through its transform and no step follows, so the physics scene has to be
  // told before the handler casts against it.
  engine::Physics::SyncTransforms();
  Body(*car).SetVelocity(car->transform().Forward() * 10.0f);
  // Taken relative to the car's present position, since the car has already moved for a step in
  // the air.
  car->dt->OnCollisionEnter(Contact(*car, *wall, car->transform().Position() + Vector3(0, 0, 2.5f), 30.0f));
  // Yaw 30 is 90 - 30 = 60 degrees from the wall's surface, which is in the two-point band; the
  // speed drops from 10 to 5.
  EXPECT_EQ(car->hitPoints, 8) << "a heading of 60 degrees from the wall is a full hit";
  EXPECT_NEAR(engine::math::Magnitude(Body(*car).Velocity()), 5.0f, 1e-3f);
}

// Car a is the player at the origin; car b is a computer car 3 to its right.
class CarHitsTest : public HitsTest {
 protected:
  void SetUp() override {
    HitsTest::SetUp();
    a = Racer(0, true, Vector3(0.0f));
    b = Racer(1, false, Vector3(3.0f, 0, 0));
    Steps(2);
  }
  // A contact at `local` in car a's frame.
  engine::Collision At(const Vector3& local, float speed) {
    // Given in the car's frame, so the point stays on the intended flank wherever the car has
    // settled.
    return Contact(*a, *BodyCollider(*b), a->transform().TransformPoint(local), speed);
  }
  Car* a = nullptr;
  Car* b = nullptr;
};

struct FlankCase {
  Vector3 local;
  float speed;
  int damage;
};

// On the right flank a speed above 28 costs two points and one above 18 costs one; 28 and 18
// themselves fall in the lower band. The other rows are fast enough, but lie on the left, at the
// front, below the origin or too close to the middle.
TEST_F(CarHitsTest, OnlyTheRightFlankAboveTheOriginTakesDamage) {
  const FlankCase cases[] = {
      {{0.88f, 0.3f, 0.0f}, 29.0f, 2},  {{0.88f, 0.3f, 0.0f}, 28.0f, 1}, {{0.88f, 0.3f, 0.0f}, 18.5f, 1},
      {{0.88f, 0.3f, 0.0f}, 18.0f, 0},  {{0.88f, 0.3f, 0.0f}, 10.0f, 0}, {{-0.88f, 0.3f, 0.0f}, 40.0f, 0},
      {{0.0f, 0.3f, 2.0f}, 40.0f, 0},   {{0.88f, -0.1f, 0.0f}, 40.0f, 0}, {{0.3f, 0.5f, 0.0f}, 40.0f, 0},
  };
  testing_support::LogCapture log;
  for (const FlankCase& c : cases) {
    a->hitPoints = 10;
    // All rows share one car and no time passes between them, so the cooldown left by a damaging
    // row has to be lifted by hand.
    a->dt->canHitCar = true;
    a->dt->OnCollisionEnter(At(c.local, c.speed));
    EXPECT_EQ(a->hitPoints, 10 - c.damage) << "at " << c.local.x << "," << c.local.y << "," << c.local.z
                                           << " speed " << c.speed;
    // Only a hit that does damage starts the cooldown.
    EXPECT_EQ(a->dt->canHitCar, c.damage == 0);
  }
  EXPECT_TRUE(log.Contains("[DT] CarHit: 2"));
  EXPECT_TRUE(log.Contains("[DT] CarHit: 1"));
}

TEST_F(CarHitsTest, SecondHitWithinTheCooldownDoesNotCount) {
  a->dt->OnCollisionEnter(At(Vector3(0.88f, 0.3f, 0), 30.0f));
  ASSERT_EQ(a->hitPoints, 8);
  Steps(45);  // 0.9 s
  a->dt->OnCollisionEnter(At(Vector3(0.88f, 0.3f, 0), 30.0f));
  EXPECT_EQ(a->hitPoints, 8);
  // The refused hit did not restart the cooldown: the next one comes only 0.2 s after it and still
  // counts.
  Steps(10);  // 1.1 s after the first
  a->dt->OnCollisionEnter(At(Vector3(0.88f, 0.3f, 0), 30.0f));
  EXPECT_EQ(a->hitPoints, 6);
}

TEST_F(CarHitsTest, AnyCarContactOpensTheComputerCarsDamageWindow) {
  GameObject* wallObject = Wall(Vector3(3.0f, 1, 3.0f), Vector3(60, 4, 1));
  engine::Collider* wall = wallObject->GetComponent<engine::Collider>();
  // A head-on hit at 30, worth two points whenever car b can be damaged.
  auto wallHit = [&] { b->dt->OnCollisionEnter(Contact(*b, *wall, Vector3(3.0f, 0.5f, 2.5f), 30.0f)); };

  wallHit();
  EXPECT_EQ(b->hitPoints, 10) << "a computer car alone at a wall keeps its hit points";
  // The flag is set although no hit points were lost, so it cannot be read as a sign of lower hit
  // points.
  EXPECT_TRUE(b->hasReceivedAnyDamage);

  // A slow touch of another car opens the window for 2 s.
  b->dt->OnCollisionEnter(Contact(*b, *BodyCollider(*a), Vector3(2.0f, 0.5f, 0), 3.0f));
  // Speed 3 is far below what a car hit needs to do damage, so the touch alone opens the window.
  ASSERT_TRUE(b->aiDamageEnabled);
  Steps(95);  // 1.9 s
  wallHit();
  EXPECT_EQ(b->hitPoints, 8);
  // The wall hit at 1.9 s did not extend the window, which still closes 2 s after the touch.
  Steps(10);  // 2.1 s
  EXPECT_FALSE(b->aiDamageEnabled);
  wallHit();
  EXPECT_EQ(b->hitPoints, 8);
}

TEST_F(CarHitsTest, CarHitDamagesAComputerCarWithoutAWindow) {
  // No earlier contact has opened a window here. Speed 20 lies between 18 and 28, so the hit costs
  // one point.
  b->dt->OnCollisionEnter(Contact(*b, *BodyCollider(*a), b->transform().TransformPoint(Vector3(0.88f, 0.3f, 0)), 20.0f));
  EXPECT_EQ(b->hitPoints, 9);
}

TEST_F(CarHitsTest, IgnoringCollidersTurnsCarContactsIntoIgnoredPairs) {
  a->dt->ToggleNoCollisions(true);
  a->dt->OnCollisionEnter(At(Vector3(0.88f, 0.3f, 0), 30.0f));
  a->dt->OnCollisionEnter(At(Vector3(0.88f, 0.3f, 0), 30.0f));
  EXPECT_EQ(a->hitPoints, 10);
  // The second contact with the same collider adds no second entry.
  ASSERT_EQ(a->dt->ignoredColliders.size(), 1u);
  EXPECT_TRUE(engine::Physics::GetIgnoreCollision(*BodyCollider(*a), *BodyCollider(*b)));
  // Switching back has to undo both sides: the car's own list and the pair ignored by the physics
  // engine.
  a->dt->ToggleNoCollisions(false);
  EXPECT_TRUE(a->dt->ignoredColliders.empty());
  EXPECT_FALSE(engine::Physics::GetIgnoreCollision(*BodyCollider(*a), *BodyCollider(*b)));
}

TEST_F(HitsTest, TrafficHitsCostOnePointWithACooldown) {
  Car* car = Racer(0, true, Vector3(0.0f));
  GameObject* truck = GameObject::Create("Truck");
  // The tag is what makes this plain box count as traffic.
  truck->SetTag("MovingObjects");
  truck->transform().SetPosition(Vector3(0, 1, 5));
  engine::Collider* truckCollider = truck->AddComponent<engine::BoxCollider>();
  std::vector<engine::Collider*> crashed;
  car->trafficStruck.Add(this, &crashed, [&](engine::Collider& c) { crashed.push_back(&c); });
  Steps(2);

  car->dt->OnCollisionEnter(Contact(*car, *truckCollider, Vector3(0, 0.5f, 2), 9.0f));
  EXPECT_EQ(car->hitPoints, 10) << "speed 10 or less does no damage";
  // Counts straight after the slow contact, so a contact without damage does not start the
  // cooldown.
  car->dt->OnCollisionEnter(Contact(*car, *truckCollider, Vector3(0, 0.5f, 2), 12.0f));
  EXPECT_EQ(car->hitPoints, 9);
  car->dt->OnCollisionEnter(Contact(*car, *truckCollider, Vector3(0, 0.5f, 2), 12.0f));
  EXPECT_EQ(car->hitPoints, 9) << "within the cooldown";
  // 51 steps are 1.02 s, just over a second.
  Steps(51);
  car->dt->OnCollisionEnter(Contact(*car, *truckCollider, Vector3(0, 0.5f, 2), 12.0f));
  EXPECT_EQ(car->hitPoints, 8);
  // One slow contact, two that did damage and one within the cooldown: the event is raised for all
  // four.
  EXPECT_EQ(crashed.size(), 4u) << "every traffic contact stops the traffic object";
  EXPECT_EQ(crashed.front(), truckCollider);
}

TEST_F(HitsTest, EachKindCountsOncePerCollision) {
  Car* car = Racer(0, true, Vector3(0.0f));
  Car* other = Racer(1, false, Vector3(3.0f, 0, 0));
  Steps(2);
  int crashes = 0;
  car->crashed.Add(this, &crashes, [&](const engine::Collision&) { ++crashes; });
  engine::Collision collision = Contact(*car, *BodyCollider(*other), car->transform().TransformPoint(Vector3(0.88f, 0.3f, 0)), 20.0f);
  // Three identical contacts in one collision. Handled one by one they would raise the event three
  // times; as a single car hit at speed 20 they cost one point.
  collision.contacts.push_back(collision.contacts.front());
  collision.contacts.push_back(collision.contacts.front());
  car->dt->OnCollisionEnter(collision);
  EXPECT_EQ(crashes, 1);
  EXPECT_EQ(car->hitPoints, 9);
}

}  // namespace
}  // namespace vehicle_test
