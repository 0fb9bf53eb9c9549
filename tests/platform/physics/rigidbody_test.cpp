/*
 * Checks how a Rigidbody moves and how it shares its pose with its object. Most tests make a box
 * with a mass, set a velocity or add a force, run a number of fixed steps of 0.02 seconds and
 * compare with a value worked out by hand. Velocity changes and impulses show at once, while
 * forces and accelerations wait for the next step, so the place of Steps among the calls matters.
 * The rest cover sleeping, constraints, the centre of mass, teleports and refused input.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "physics_test_support.h"
#include "platform/math/vector_math.h"
#include "platform/scene/frame_loop.h"
#include "platform/time/game_time.h"
#include "support/log_capture.h"

namespace physics_test {
namespace {

using engine::ForceMode;
using engine::Physics;
using engine::Rigidbody;
using engine::RigidbodyConstraints;

class RigidbodyTest : public PhysicsTest {
 protected:
  // A body floating without gravity.
  static Rigidbody* Floating(const std::string& name, const Vector3& position, float mass = 1.0f) {
    // Giving Box a mass is what puts a Rigidbody on the object.
    auto* body = Box(name, position, Vector3(1.0f), mass)->GetComponent<Rigidbody>();
    body->SetUseGravity(false);
    return body;
  }
};

TEST_F(RigidbodyTest, FallsWithTheProjectGravityAndWritesItsPose) {
  Physics::SetGravity(Vector3(0, -10, 0));
  GameObject* box = Box("Box", Vector3(0, 100, 0), Vector3(1.0f), 2.0f);
  Steps(50);  // one second
  // Semi-implicit Euler: 100 - 10 * 0.02^2 * (1 + 2 + ... + 50).
  EXPECT_NEAR(box->transform().Position().y, 100.0f - 10.0f * 0.0004f * 1275.0f, 1e-3f);
  EXPECT_NEAR(box->GetComponent<Rigidbody>()->Velocity().y, -10.0f, 1e-3f);
}

TEST_F(RigidbodyTest, WithoutTheGravityFlagABodyKeepsItsVelocity) {
  Rigidbody* body = Floating("Box", Vector3(0, 10, 0));
  body->SetVelocity(Vector3(1, 0, 0));
  Steps(50);
  EXPECT_NEAR(body->transform().Position().x, 1.0f, 1e-4f);
  EXPECT_NEAR(body->transform().Position().y, 10.0f, 1e-6f);
  // Switched back on, it falls.
  body->SetUseGravity(true);
  Steps(10);
  // Ten steps are 0.2 seconds, so passing -1.5 takes a pull of more than 7.5 per second.
  EXPECT_LT(body->Velocity().y, -1.5f);
}

TEST_F(RigidbodyTest, KinematicSwitchKeepsTheVelocity) {
  Rigidbody* body = Floating("Car", Vector3(0, 10, 0));
  body->SetVelocity(Vector3(4, 0, 2));
  Steps(5);
  const Vector3 position = body->transform().Position();

  body->SetKinematic(true);
  // A kinematic body still reports its velocity but does not move by it, which is why the position
  // below must match exactly.
  EXPECT_EQ(body->Velocity(), Vector3(4, 0, 2));
  Steps(20);
  EXPECT_EQ(body->transform().Position(), position);  // held
  EXPECT_EQ(body->Velocity(), Vector3(4, 0, 2));

  body->SetKinematic(false);
  EXPECT_EQ(body->Velocity(), Vector3(4, 0, 2));
  Steps(50);
  // One second at the kept 4 units per second, without the velocity being set again.
  EXPECT_NEAR(body->transform().Position().x, position.x + 4.0f, 1e-3f);
}

TEST_F(RigidbodyTest, AKinematicBodyFollowsItsObjectAndPushesOthers) {
  Floor();
  GameObject* pusher = Box("Pusher", Vector3(-2, 0.5f, 0), Vector3(1.0f), 1.0f);
  pusher->GetComponent<Rigidbody>()->SetKinematic(true);
  GameObject* box = Box("Box", Vector3(0, 0.5f, 0), Vector3(1.0f), 1.0f);
  for (int i = 0; i < 100; ++i) {
    // Moves the object, not the body: 100 steps of 0.04 take it from -2 to 2, and the body
    // follows.
    pusher->transform().Translate(Vector3(0.04f, 0, 0), engine::Space::World);
    Steps(1);
  }
  EXPECT_NEAR(pusher->transform().Position().x, 2.0f, 1e-3f);
  // Both cubes are 1 wide, so their centres cannot come closer than 1 without overlapping. With
  // the pusher at 2 the box belongs near 3 or beyond.
  EXPECT_GT(box->transform().Position().x, 2.5f);  // pushed ahead of it
}

TEST_F(RigidbodyTest, NothingStepsAtTimeScaleZero) {
  GameObject* ball = Ball("Ball", Vector3(0, 10, 0), 0.5f, 1.0f);
  ball->AddComponent<Recorder>();
  Floor();
  Steps(10);
  const Vector3 position = ball->transform().Position();
  const Vector3 velocity = ball->GetComponent<Rigidbody>()->Velocity();
  engine::Time::SetTimeScale(0.0f);
  Steps(300);
  // Compared exactly, because no step may run at all; even a tiny one would change the falling
  // ball.
  EXPECT_EQ(ball->transform().Position(), position);
  EXPECT_EQ(ball->GetComponent<Rigidbody>()->Velocity(), velocity);
  EXPECT_TRUE(Recorder::Log().empty());
  // The time scale is global, so it goes back to 1 before the ball can fall on.
  engine::Time::SetTimeScale(1.0f);
  Steps(1);
  EXPECT_LT(ball->transform().Position().y, position.y);
}

TEST_F(RigidbodyTest, VelocityChangesAndForces) {
  Rigidbody* body = Floating("Box", Vector3(0, 0, 0), 4.0f);
  // A velocity change ignores the mass of 4; the impulse after it is divided by it.
  body->AddForce(Vector3(2, 0, 0), ForceMode::VelocityChange);
  EXPECT_EQ(body->Velocity(), Vector3(2, 0, 0));
  body->AddForce(Vector3(8, 0, 0), ForceMode::Impulse);  // 8 / 4
  EXPECT_EQ(body->Velocity(), Vector3(4, 0, 0));
  body->AddForce(Vector3(0, 200, 0), ForceMode::Force);  // 50 per second for one step
  body->AddForce(Vector3(0, 0, 50), ForceMode::Acceleration);
  EXPECT_EQ(body->Velocity(), Vector3(4, 0, 0));  // forces wait for the step
  Steps(1);
  // The force gives 200 / 4 * 0.02 = 1. The acceleration skips the mass and gives 50 * 0.02 = 1.
  EXPECT_NEAR(body->Velocity().y, 1.0f, 1e-5f);
  EXPECT_NEAR(body->Velocity().z, 1.0f, 1e-5f);
  Steps(1);
  EXPECT_NEAR(body->Velocity().y, 1.0f, 1e-5f);  // spent
}

TEST_F(RigidbodyTest, RelativeTorqueTurnsAboutTheBodysOwnAxes) {
  Rigidbody* body = Floating("Box", Vector3(0, 0, 0));
  body->SetAngularDrag(0.0f);
  body->transform().SetRotation(engine::math::Euler(0, 90, 0));  // its z axis is world x
  // No step runs between the turn and the torque, so the torque must use the object's new
  // rotation. As a velocity change it also skips the inertia.
  body->AddRelativeTorque(Vector3(0, 0, 1), ForceMode::VelocityChange);
  const Vector3 w = body->AngularVelocity();
  EXPECT_NEAR(w.x, 1.0f, 1e-5f);
  EXPECT_NEAR(w.z, 0.0f, 1e-5f);
}

TEST_F(RigidbodyTest, MassRecomputesTheInertia) {
  Rigidbody* light = Floating("Light", Vector3(0, 0, 0), 1.0f);
  Rigidbody* heavy = Floating("Heavy", Vector3(5, 0, 0), 1.0f);
  // Both start with mass 1, so only SetMass can make heavy harder to turn. The same impulse should
  // give it 0.6 where light gets 6.
  heavy->SetMass(10.0f);
  light->AddTorque(Vector3(0, 1, 0), ForceMode::Impulse);
  heavy->AddTorque(Vector3(0, 1, 0), ForceMode::Impulse);
  // A unit cube of mass m has inertia m / 6 about each axis.
  EXPECT_NEAR(light->AngularVelocity().y, 6.0f, 0.6f);
  EXPECT_NEAR(heavy->AngularVelocity().y * 10.0f, light->AngularVelocity().y, 1e-4f);
}

TEST_F(RigidbodyTest, ExplosionWithRadiusZeroPushesUpAndAway) {
  Rigidbody* body = Floating("Car", Vector3(0, 0, 0));
  // The blast is centred on the body, so only the upward shift of 2 gives it a direction. A radius
  // of 0 means full strength, not none.
  body->AddExplosionForce(3.0f, body->transform().Position(), 0.0f, 2.0f, ForceMode::VelocityChange);
  EXPECT_NEAR(body->Velocity().y, 3.0f, 1e-5f);
  Rigidbody* far = Floating("Far", Vector3(10, 0, 0));
  far->AddExplosionForce(5.0f, Vector3(0, 0, 0), 20.0f, 0.0f, ForceMode::VelocityChange);
  // Distance counts to the body's centre, 10 of 20. Measured to its near face, 9.5, the result
  // would be 2.625.
  EXPECT_NEAR(far->Velocity().x, 2.5f, 1e-4f);  // half way out: half the strength
  Rigidbody* out = Floating("Out", Vector3(30, 0, 0));
  out->AddExplosionForce(5.0f, Vector3(0, 0, 0), 20.0f, 0.0f, ForceMode::VelocityChange);
  EXPECT_EQ(out->Velocity(), Vector3(0.0f));
}

TEST_F(RigidbodyTest, CentreOfMassStaysApartFromTheObjectsPivot) {
  Rigidbody* body = Floating("Car", Vector3(0, 0, 0));
  body->SetCenterOfMass(Vector3(0, -0.5f, 1.0f));
  EXPECT_EQ(body->CenterOfMass(), Vector3(0, -0.5f, 1.0f));
  EXPECT_EQ(body->WorldCenterOfMass(), Vector3(0, -0.5f, 1.0f));
  // Spinning about its centre of mass swings the pivot around it.
  body->SetAngularDrag(0.0f);
  body->SetAngularVelocity(Vector3(0, engine::math::kPi, 0));  // half a turn per second
  Steps(50);
  const Vector3 pivot = body->transform().Position();
  // The pivot starts 1 behind the centre of mass at z 1, so half a turn puts it 1 beyond, at z 2.
  EXPECT_NEAR(pivot.z, 2.0f, 0.02f);
  EXPECT_NEAR(pivot.x, 0.0f, 0.02f);
  EXPECT_NEAR(body->WorldCenterOfMass().z, 1.0f, 1e-3f);
}

TEST_F(RigidbodyTest, CentreOfMassFollowsTheCollidersUnlessSet) {
  GameObject* car = GameObject::Create("Car");
  auto* body = car->AddComponent<Rigidbody>();
  for (float z : {-1.0f, 3.0f}) {
    GameObject* part = Box("Part", Vector3(0, 0, z), Vector3(1.0f));
    // Keeps each part where it stands in the world. With equal parts at z -1 and 3 the centre
    // comes out at 1.
    part->transform().SetParent(&car->transform(), true);
  }
  EXPECT_NEAR(body->CenterOfMass().z, 1.0f, 1e-5f);
  body->SetCenterOfMass(Vector3(0, 0, 0));
  EXPECT_EQ(body->CenterOfMass(), Vector3(0.0f));
  // A centre set by hand stays until this call, which goes back to working it out from the
  // colliders.
  body->ResetCenterOfMass();
  EXPECT_NEAR(body->CenterOfMass().z, 1.0f, 1e-5f);
}

TEST_F(RigidbodyTest, ConstraintsFreezeAxes) {
  Rigidbody* body = Floating("Box", Vector3(0, 0, 0));
  body->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
  body->SetUseGravity(true);
  body->SetVelocity(Vector3(1, 0, 0));
  body->SetAngularVelocity(Vector3(0, 0, 0));
  Steps(25);
  EXPECT_NEAR(body->transform().Position().x, 0.5f, 1e-4f);
  // Exact zero with gravity on: the frozen axis may not even drift by rounding.
  EXPECT_EQ(body->transform().Position().y, 0.0f);
}

TEST_F(RigidbodyTest, ADrivenBodyNeverSleepsAnIdleOneDoes) {
  Floor();
  Rigidbody* idle = Box("Idle", Vector3(0, 0.5f, 0), Vector3(1.0f), 1.0f)->GetComponent<Rigidbody>();
  Rigidbody* driven = Box("Driven", Vector3(5, 0.5f, 0), Vector3(1.0f), 1.0f)->GetComponent<Rigidbody>();
  bool drivenSlept = false;
  for (int i = 0; i < 250; ++i) {
    // Passing the vertical velocity through leaves the resting contact alone. Setting a velocity
    // keeps the body awake even when the value is zero.
    driven->SetVelocity(Vector3(0, driven->Velocity().y, 0));  // held still, as on the grid
    Steps(1);
    // Gathered after every step, since a body that dozed off and woke again would look awake at
    // the end.
    drivenSlept = drivenSlept || driven->IsSleeping();
  }
  EXPECT_TRUE(idle->IsSleeping());
  EXPECT_FALSE(drivenSlept);
  idle->WakeUp();
  EXPECT_FALSE(idle->IsSleeping());
  // An explicit Sleep still works on a body that has been driven.
  driven->Sleep();
  EXPECT_TRUE(driven->IsSleeping());
}

TEST_F(RigidbodyTest, ATeleportMovesTheBodyAndKeepsItsVelocity) {
  Rigidbody* body = Floating("Car", Vector3(0, 0, 0));
  body->SetVelocity(Vector3(0, 0, 5));
  Steps(10);
  body->transform().SetPosition(Vector3(100, 0, 0));
  body->transform().SetRotation(engine::math::Euler(0, 90, 0));
  Steps(1);
  // The ten steps before had taken the body to z 1. The teleport replaces that, and one step at 5
  // units per second adds 0.1. The velocity is in world space, so the turn does not redirect it.
  EXPECT_NEAR(body->transform().Position().x, 100.0f, 1e-4f);
  EXPECT_NEAR(body->transform().Position().z, 0.1f, 1e-4f);
  EXPECT_NEAR(engine::math::Angle(body->Rotation(), engine::math::Euler(0, 90, 0)), 0.0f, 0.01f);
  EXPECT_EQ(body->Velocity(), Vector3(0, 0, 5));
}

TEST_F(RigidbodyTest, NonFiniteInputsAreRefused) {
  // Has to exist before the first bad value, so that no message is missed.
  testing_support::LogCapture log;
  Rigidbody* body = Floating("Box", Vector3(0, 0, 0));
  const float nan = std::numeric_limits<float>::quiet_NaN();
  body->SetVelocity(Vector3(nan, 0, 0));
  body->AddForce(Vector3(0, nan, 0), ForceMode::VelocityChange);
  body->SetMass(-3.0f);
  EXPECT_EQ(body->Velocity(), Vector3(0.0f));
  EXPECT_GT(body->Mass(), 0.0f);
  // Setting the transform is not refused by itself; the next step finds the NaN, logs it and
  // restores the pose from the body.
  body->transform().SetPosition(Vector3(nan, 0, 0));
  Steps(2);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "non-finite pose"));
  EXPECT_TRUE(std::isfinite(body->Position().x));
  EXPECT_TRUE(std::isfinite(body->transform().Position().x));  // the body put its object back
}

}  // namespace
}  // namespace physics_test
