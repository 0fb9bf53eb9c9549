/*
 * Checks when a wheel counts as grounded and what its hit reports. A car without gravity hangs
 * over a floor with four wheels as children, so its height stays where a test puts it. Tests
 * change the pose, layers or suspension, run a physics step, and then query the wheels.
 */
#include <gtest/gtest.h>

#include "physics_test_support.h"
#include "platform/physics/collider.h"
#include "platform/physics/wheel_collider.h"

namespace physics_test {
namespace {

using engine::Physics;
using engine::Rigidbody;
using engine::WheelCollider;
using engine::WheelHit;

// Floor and car sit on different layers, so that pair can be switched off in the layer matrix.
constexpr int kTrack = 8;
constexpr int kCar = 10;

class WheelColliderTest : public PhysicsTest {
 protected:
  // The base SetUp comes first because the objects below need its world. The wheels end up at 0.6
  // - 0.25 = 0.35 above the floor, and wheels_[0] is the one at x = -1, z = -1.5.
  void SetUp() override {
    PhysicsTest::SetUp();
    floor_ = Floor();
    floor_->SetLayer(kTrack);
    car_ = Box("Car", Vector3(0, 0.6f, 0), Vector3(2, 0.5f, 4), 1000.0f);
    car_->SetLayer(kCar);
    car_->GetComponent<Rigidbody>()->SetUseGravity(false);
    for (float x : {-1.0f, 1.0f}) {
      for (float z : {-1.5f, 1.5f}) {
        GameObject* wheel = GameObject::Create("Wheel");
        wheel->SetLayer(kCar);
        wheel->transform().SetParent(&car_->transform(), false);
        wheel->transform().SetLocalPosition(Vector3(x, -0.25f, z));
        auto* collider = wheel->AddComponent<WheelCollider>();
        collider->SetRadius(0.4f);
        collider->SetSuspensionDistance(0.3f);
        wheels_.push_back(collider);
      }
    }
  }
  GameObject* floor_ = nullptr;
  GameObject* car_ = nullptr;
  std::vector<WheelCollider*> wheels_;
};

// Besides the flag, the hit must name the floor's collider and lie straight below the wheel.
TEST_F(WheelColliderTest, AWheelNearTheGroundReportsTheContact) {
  Steps(1);
  for (WheelCollider* wheel : wheels_) {
    WheelHit hit;
    ASSERT_TRUE(wheel->GetGroundHit(hit));
    EXPECT_TRUE(wheel->IsGrounded());
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
    EXPECT_EQ(hit.collider, floor_->GetComponent<engine::Collider>());
    EXPECT_NEAR(hit.point.x, wheel->transform().Position().x, 1e-4f);
  }
}

TEST_F(WheelColliderTest, TheProbeReachesTheSuspensionDistancePlusTheRadius) {
  // The wheels sit 0.35 above the ground; the probe reaches 0.7.
  car_->transform().SetPosition(Vector3(0, 0.6f + 0.34f, 0));
  // The wheel is now at 0.35 + 0.34 = 0.69, just within reach; the second move puts it at 0.71,
  // just beyond.
  Steps(1);
  EXPECT_TRUE(wheels_[0]->IsGrounded());
  car_->transform().SetPosition(Vector3(0, 0.6f + 0.36f, 0));
  Steps(1);
  EXPECT_FALSE(wheels_[0]->IsGrounded());
  WheelHit hit;
  EXPECT_FALSE(wheels_[0]->GetGroundHit(hit));
}

TEST_F(WheelColliderTest, TheProbeFollowsTheWheelsDownAxis) {
  // The half turn points the wheels' down axis upwards, away from the floor, and leaves them at
  // 2.25.
  car_->transform().SetRotation(engine::math::Euler(0, 0, 180));  // on its roof
  car_->transform().SetPosition(Vector3(0, 2.0f, 0));
  Steps(1);
  EXPECT_FALSE(wheels_[0]->IsGrounded());
}

TEST_F(WheelColliderTest, TheLayerMatrixDecidesWhatAWheelStandsOn) {
  Physics::IgnoreLayerCollision(kTrack, kCar);
  Steps(1);
  EXPECT_FALSE(wheels_[0]->IsGrounded());
}

TEST_F(WheelColliderTest, AWheelNeverStandsOnItsOwnBody) {
  // A wheel above the body's box probes down through it.
  wheels_[0]->transform().SetLocalPosition(Vector3(-0.5f, 0.6f, -1.5f));
  // The wheel is 1.2 above the floor and now reaches 1.0 + 0.4 = 1.4. The body's top at 0.85 lies
  // in between and has to be passed over.
  wheels_[0]->SetSuspensionDistance(1.0f);
  Steps(1);
  WheelHit hit;
  ASSERT_TRUE(wheels_[0]->GetGroundHit(hit));
  EXPECT_EQ(hit.collider, floor_->GetComponent<engine::Collider>());
}

TEST_F(WheelColliderTest, ADisabledWheelIsNotGrounded) {
  Steps(1);
  ASSERT_TRUE(wheels_[0]->IsGrounded());
  wheels_[0]->SetEnabled(false);
  // No step runs after disabling, so the grounded state must drop at once.
  EXPECT_FALSE(wheels_[0]->IsGrounded());
}

}  // namespace
}  // namespace physics_test
