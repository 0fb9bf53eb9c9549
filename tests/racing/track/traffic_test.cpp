#include <vector>

#include "platform/physics/collider.h"
#include "racing/track/track_moving_object.h"
#include "racing/track/track_moving_object_collider.h"
#include "track_content_test_support.h"

namespace track_test {
namespace {

// Path points in a row along +x with segments of very different lengths, each facing the next.
class TrafficTest : public ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    const std::vector<float> xs = {0, 10, 40, 45, 100};
    for (size_t i = 0; i < xs.size(); ++i) {
      engine::GameObject* point = engine::GameObject::Create(engine::Str("Point", i));
      point->transform().SetPosition(engine::Vector3(xs[i], 0, 0));
      point->transform().SetEulerAngles(engine::Vector3(0, 90, 0));
      points.emplace_back(point);
    }
  }
  TrackMovingObject& Vehicle(int from, bool forward, float speed) {
    TrackMovingObject* vehicle = TrackMovingObject::Create(points, from, forward);
    EXPECT_NE(vehicle, nullptr);
    vehicle->speed = speed;
    return *vehicle;
  }
  // The lane beside point i: to the right of the driving direction.
  engine::Vector3 Lane(int i, bool forward) const {
    return points[static_cast<size_t>(i)]->transform().Position() + engine::Vector3(0, 0, forward ? -3.0f : 3.0f);
  }
  static float Gap(const TrackMovingObject& vehicle, const engine::Vector3& p) {
    return engine::math::Distance(vehicle.transform().Position(), p);
  }
  std::vector<engine::Ref<engine::GameObject>> points;
};

TEST_F(TrafficTest, EverySegmentTakesTheSameTimeWhateverItsLength) {
  TrackMovingObject& vehicle = Vehicle(1, true, 0.5f);
  EXPECT_LT(Gap(vehicle, Lane(1, true)), 1e-3f);
  // It waits one segment time at its first point, then needs 2 s for each segment.
  Seconds(2.0f);
  EXPECT_LT(Gap(vehicle, Lane(1, true)), 0.3f);
  Seconds(1.0f);
  EXPECT_LT(Gap(vehicle, (Lane(1, true) + Lane(2, true)) * 0.5f), 0.5f);
  Seconds(1.0f);
  EXPECT_LT(Gap(vehicle, Lane(2, true)), 0.5f);
  Seconds(2.0f);
  EXPECT_LT(Gap(vehicle, Lane(3, true)), 0.1f);
  Seconds(2.0f);
  EXPECT_LT(Gap(vehicle, Lane(4, true)), 1.0f);
  // The nose (local -z) points the way it drives.
  const engine::Vector3 nose = -vehicle.transform().Forward();
  EXPECT_NEAR(nose.x, 1.0f, 1e-3f);
  // Past the last point it wraps to the first.
  Seconds(1.0f);
  EXPECT_EQ(vehicle.currentPointNum, 0);
}

TEST_F(TrafficTest, BackwardTrafficTakesTheOtherLaneAndWrapsBelowTheFirstPoint) {
  TrackMovingObject& vehicle = Vehicle(0, false, 1.0f);
  EXPECT_LT(Gap(vehicle, Lane(0, false)), 1e-3f);
  Seconds(1.5f);
  EXPECT_EQ(vehicle.currentPointNum, 4);
  // One frame of the 100-unit closing segment is about 1.7 units.
  Seconds(0.5f);
  EXPECT_LT(Gap(vehicle, Lane(4, false)), 2.0f);
  Seconds(0.1f);
  EXPECT_EQ(vehicle.currentPointNum, 3);
  const engine::Vector3 nose = -vehicle.transform().Forward();
  EXPECT_NEAR(nose.x, -1.0f, 1e-3f);
}

TEST_F(TrafficTest, StartPointIsClampedToThePath) {
  EXPECT_EQ(Vehicle(17, true, 0.5f).currentPointNum, 4);
  EXPECT_EQ(Vehicle(-3, true, 0.5f).currentPointNum, 0);
}

TEST_F(TrafficTest, CarHittingTheTaggedColliderStopsItForGood) {
  TrackMovingObject& vehicle = Vehicle(0, true, 1.0f);
  Seconds(1.5f);
  TrackMovingObject& other = Vehicle(2, true, 1.0f);
  engine::Collider* tagged = nullptr;
  for (engine::Collider* collider : vehicle.gameObject().GetComponentsInChildren<engine::Collider>()) {
    if (collider->CompareTag("MovingObjects")) tagged = collider;
  }
  ASSERT_NE(tagged, nullptr);
  EXPECT_NE(tagged->gameObject().GetComponent<TrackMovingObjectCollider>(), nullptr);
  // As the race passes on a car's traffic strike.
  TrackMovingObjectCollider::CrashOn(*tagged);
  EXPECT_TRUE(vehicle.crashed);
  const engine::Vector3 stopped = vehicle.transform().Position();
  Seconds(3.0f);
  EXPECT_LT(Gap(vehicle, stopped), 1e-4f);
  EXPECT_FALSE(other.crashed);
  EXPECT_GT(Gap(other, Lane(2, true)), 1.0f);
}

}  // namespace
}  // namespace track_test
