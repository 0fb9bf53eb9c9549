/*
 * Steps small scenes and checks which collision events reach the objects that carry a Recorder, in
 * what order and with what data. Test scripts move bodies in FixedUpdate, the physics step
 * follows, and the events land in the shared Recorder::Log(), which the tests read through Count,
 * Filter and Pattern. Counts add up over a whole test unless the log is cleared, so the expected
 * numbers depend on how many steps came before.
 */
#include <gtest/gtest.h>

#include <map>

#include "physics_test_support.h"
#include "platform/physics/collider.h"
#include "platform/time/game_time.h"

namespace physics_test {
namespace {

using engine::Rigidbody;

class CollisionEventsTest : public PhysicsTest {};

// The total covers the log so far, not just the latest Steps call: an enter count that is still 1
// after 100 more steps means that no second enter came.
int Count(const std::string& kind, const std::string& self, const std::string& other) {
  return static_cast<int>(Filter(kind, self, other).size());
}

TEST_F(CollisionEventsTest, BallOnFloorBeginsPersistsAndEndsWhenTeleportedAway) {
  GameObject* floor = Floor();
  floor->AddComponent<Recorder>();
  GameObject* ball = Ball("Ball", Vector3(0, 2, 0), 0.5f, 1.0f);
  ball->AddComponent<Recorder>();

  Steps(120);
  ASSERT_EQ(Count("CollisionEnter", "Ball", "Floor"), 1);
  const int64_t enterFrame = Filter("CollisionEnter", "Ball", "Floor")[0].frame;
  EXPECT_GT(enterFrame, 10);  // it fell first
  // The step that begins a contact reports no stay, and each later step reports one. An enter at
  // frame 40 would leave 80 stays by frame 120.
  EXPECT_EQ(Count("CollisionStay", "Ball", "Floor"), 120 - enterFrame);
  EXPECT_EQ(Count("CollisionExit", "Ball", "Floor"), 0);

  ball->transform().SetPosition(Vector3(0, 10, 0));
  Steps(1);
  EXPECT_EQ(Count("CollisionExit", "Ball", "Floor"), 1);
  EXPECT_EQ(Filter("CollisionExit", "Ball", "Floor")[0].frame, 121);
  EXPECT_TRUE(Filter("CollisionExit", "Ball", "Floor")[0].contacts.empty());
  // Six steps after the teleport the ball has fallen only about 0.2 from height 10, so it cannot
  // land again and add a second enter to the pattern.
  Steps(5);
  EXPECT_EQ(Pattern(Recorder::Log(), "Ball", "Floor"), "CollisionEnter CollisionStay CollisionExit");
  // The floor hears the same story about the ball.
  EXPECT_EQ(Pattern(Recorder::Log(), "Floor", "Ball"), "CollisionEnter CollisionStay CollisionExit");
  EXPECT_EQ(Filter("CollisionEnter", "Floor", "Ball")[0].frame, enterFrame);
}

// Pushes its body along +x every step, as a car model writes its velocity.
class Pusher : public engine::Behaviour {
 public:
  bool steer = false;
  float slide = 0.0f;
  void FixedUpdate() override {
    Rigidbody* body = GetComponent<Rigidbody>();
    // Writing x every step undoes the stop that the wall gave the body, so it is pressed in again.
    // The y speed is kept so that gravity and the floor still act on it.
    body->SetVelocity(Vector3(3.0f, body->Velocity().y, slide));
    // The sign flips with the frame's parity, so the script's own turns cancel over two frames
    // while the contact points keep shifting.
    if (steer) transform().Rotate(Vector3(0.0f, (engine::Time::FrameCount() % 2 ? 1.0f : -1.0f), 0.0f));
  }
};

struct HeldCase {
  const char* name;
  bool steer;
  // Speed along the wall. At 5 per second, 125 steps of 0.02 s carry the box 12.5 along z, well
  // within the 40 that the wall reaches to either side.
  float slide;
};

// The fixture already derives from the gtest Test class, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class HeldAgainstWallTest : public CollisionEventsTest, public ::testing::WithParamInterface<HeldCase> {};

TEST_P(HeldAgainstWallTest, OneBeginWhileHeldForTwoSeconds) {
  Floor();
  // The wall's near face is at x = 2 - 0.5 = 1.5, so the box, 0.5 from centre to side, touches it
  // with its centre near x = 1.
  GameObject* wall = Box("Wall", Vector3(2.0f, 2.0f, 0.0f), Vector3(1.0f, 4.0f, 80.0f));
  wall->AddComponent<Recorder>();
  GameObject* box = Box("Box", Vector3(0.0f, 0.5f, 0.0f), Vector3(1.0f), 100.0f);
  box->AddComponent<Recorder>();
  auto* pusher = box->AddComponent<Pusher>();
  pusher->steer = GetParam().steer;
  pusher->slide = GetParam().slide;

  Steps(25);  // reaches the wall after about a third of a second
  ASSERT_EQ(Count("CollisionEnter", "Box", "Wall"), 1);
  Steps(100);  // two more seconds against it
  EXPECT_EQ(Count("CollisionEnter", "Box", "Wall"), 1);
  EXPECT_EQ(Count("CollisionExit", "Box", "Wall"), 0);
  EXPECT_EQ(Count("CollisionEnter", "Wall", "Box"), 1);
  // The enter fell within the first 25 steps, so each of the next 100 owes a stay.
  EXPECT_GE(Count("CollisionStay", "Box", "Wall"), 100);
  EXPECT_LT(box->transform().Position().x, 1.6f);  // the wall holds it

  // The pusher must be off first, or its next FixedUpdate would replace the retreat speed of -5
  // with +3 again.
  pusher->SetEnabled(false);
  box->GetComponent<Rigidbody>()->SetVelocity(Vector3(-5.0f, 0.0f, 0.0f));
  Steps(10);
  EXPECT_EQ(Count("CollisionExit", "Box", "Wall"), 1);
  EXPECT_EQ(Count("CollisionEnter", "Box", "Wall"), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, HeldAgainstWallTest,
                         ::testing::Values(HeldCase{"Pushed", false, 0.0f}, HeldCase{"PushedWhileSteering", true, 0.0f},
                                           HeldCase{"ScrapingAlong", false, 5.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Notes the body's velocity in each fixed step, before the physics step runs.
class VelocityNotes : public engine::Behaviour {
 public:
  // Keyed by frame. The entry for frame f is the velocity going into step f, so the result of step
  // f is found under f + 1.
  std::map<int64_t, Vector3> byFrame;
  void FixedUpdate() override { byFrame[engine::Time::FrameCount()] = GetComponent<Rigidbody>()->Velocity(); }
};

TEST_F(CollisionEventsTest, RelativeVelocityIsTheOneBeforeTheStep) {
  Floor();
  GameObject* ball = Ball("Ball", Vector3(0, 3, 0), 0.5f, 1.0f);
  ball->AddComponent<Recorder>();
  auto* notes = ball->AddComponent<VelocityNotes>();

  // The ball drops 2.5 and lands after roughly 36 steps at about 7 per second. The run must go on
  // past the landing, since the entry for the following frame is read below.
  Steps(60);
  const auto enters = Filter("CollisionEnter", "Ball", "Floor");
  ASSERT_EQ(enters.size(), 1u);
  const Vector3 before = notes->byFrame.at(enters[0].frame);
  EXPECT_LT(before.y, -5.0f);
  // The floor rests, so the relative velocity is exactly the ball's own before the step.
  EXPECT_EQ(enters[0].relativeVelocity, -before);
  // The step itself stopped the ball.
  const Vector3 after = notes->byFrame.at(enters[0].frame + 1);
  EXPECT_GT(after.y, before.y * 0.5f);
  const auto floorSide = Filter("CollisionEnter", "", "Ball");
  EXPECT_TRUE(floorSide.empty());  // the floor has no recorder
}

// Moves its kinematic body by a fixed step along +x, as scripted traffic does.
class Traffic : public engine::Behaviour {
 public:
  // World space keeps the move along +x whatever way the body is turned.
  void FixedUpdate() override { transform().Translate(Vector3(0.2f, 0, 0), engine::Space::World); }
};

TEST_F(CollisionEventsTest, AKinematicBodysRelativeVelocityComesFromItsMoves) {
  Floor();
  GameObject* traffic = Box("Traffic", Vector3(-3, 0.5f, 0), Vector3(1.0f), 1.0f);
  traffic->GetComponent<Rigidbody>()->SetKinematic(true);
  traffic->AddComponent<Traffic>();
  GameObject* car = Box("Car", Vector3(0, 0.5f, 0), Vector3(1.0f), 1.0f);
  car->AddComponent<Recorder>();
  // The facing sides start 2.0 apart, which the traffic covers in about 10 steps, leaving some 20
  // to push the car.
  Steps(30);
  const auto hits = Filter("CollisionEnter", "Car", "Traffic");
  ASSERT_EQ(hits.size(), 1u);
  // 0.2 per step of 0.02 s: the traffic comes at 10 per second.
  EXPECT_NEAR(hits[0].relativeVelocity.x, 10.0f, 1e-3f);
  EXPECT_GT(car->transform().Position().x, 1.0f);  // pushed away
}

TEST_F(CollisionEventsTest, ContactsPointBetweenTheShapesWithNormalsTowardTheReceiver) {
  GameObject* floor = Floor();
  floor->AddComponent<Recorder>();
  GameObject* box = Box("Box", Vector3(0, 0.5f, 0), Vector3(1.0f), 1.0f);
  box->AddComponent<Recorder>();
  Steps(30);

  const auto boxSide = Filter("CollisionStay", "Box", "Floor");
  const auto floorSide = Filter("CollisionStay", "Floor", "Box");
  ASSERT_FALSE(boxSide.empty());
  ASSERT_FALSE(floorSide.empty());
  // The last stay is used, when the box has had 30 steps to settle.
  const Event& own = boxSide.back();
  ASSERT_FALSE(own.contacts.empty());
  for (const engine::ContactPoint& c : own.contacts) {
    EXPECT_NEAR(c.point.y, 0.0f, 0.05f);
    EXPECT_NEAR(c.normal.y, 1.0f, 1e-3f);
    EXPECT_EQ(c.thisCollider, box->GetComponent<engine::Collider>());
    EXPECT_EQ(c.otherCollider, floor->GetComponent<engine::Collider>());
  }
  for (const engine::ContactPoint& c : floorSide.back().contacts) {
    // The same contact seen from the floor: the normal is reversed and the floor's own collider
    // comes as thisCollider.
    EXPECT_NEAR(c.normal.y, -1.0f, 1e-3f);
    EXPECT_EQ(c.thisCollider, floor->GetComponent<engine::Collider>());
  }
}

TEST_F(CollisionEventsTest, EndsComeBeforeBeginsWithinAStep) {
  Box("PlateA", Vector3(-5, -0.5f, 0), Vector3(4, 1, 4));
  Box("PlateB", Vector3(5, -0.5f, 0), Vector3(4, 1, 4));
  GameObject* box = Box("Box", Vector3(-5, 0.5f, 0), Vector3(1.0f), 1.0f);
  box->AddComponent<Recorder>();
  Steps(20);
  Recorder::Log().clear();

  // Moving by an offset keeps the settled height, so the box touches PlateB in the very step in
  // which it leaves PlateA.
  box->transform().SetPosition(box->transform().Position() + Vector3(10, 0, 0));
  Steps(1);
  std::vector<std::string> order;
  for (const Event& e : Recorder::Log()) {
    if (e.kind != "CollisionStay") order.push_back(e.kind + ":" + e.other);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"CollisionExit:PlateA", "CollisionEnter:PlateB"}));
}

TEST_F(CollisionEventsTest, SmallTeleportsWhileTouchingPersist) {
  Floor();
  GameObject* box = Box("Box", Vector3(0, 0.5f, 0), Vector3(1.0f), 1.0f);
  box->AddComponent<Recorder>();
  Steps(10);
  // Fifty moves of 0.01 add up to 0.5. Each sets the position directly while the box touches the
  // floor, and none may break the contact into an exit and a new enter.
  for (int i = 0; i < 50; ++i) {
    box->transform().SetPosition(box->transform().Position() + Vector3(0.01f, 0, 0));
    Steps(1);
  }
  EXPECT_EQ(Pattern(Recorder::Log(), "Box", "Floor"), "CollisionEnter CollisionStay");
  EXPECT_NEAR(box->transform().Position().x, 0.5f, 1e-3f);
}

TEST_F(CollisionEventsTest, PairsBeginInColliderOrder) {
  GameObject* floor = Floor();
  floor->AddComponent<Recorder>();
  float x = 0.0f;
  for (const char* name : {"B1", "B2", "B3"}) {
    // Equal heights and radii make the balls land in the same step, and a spacing of 2 keeps them
    // off each other, so the order of the enters comes from the ordering of pairs and not from
    // timing.
    Ball(name, Vector3(x, 1.0f, 0), 0.5f, 1.0f);
    x += 2.0f;
  }
  Steps(40);
  const auto enters = Filter("CollisionEnter", "Floor");
  ASSERT_EQ(enters.size(), 3u);
  EXPECT_EQ(enters[0].other, "B1");
  EXPECT_EQ(enters[1].other, "B2");
  EXPECT_EQ(enters[2].other, "B3");
  EXPECT_EQ(enters[0].frame, enters[2].frame);
}

TEST_F(CollisionEventsTest, ChildCollidersJoinTheBodyAndReportToBothObjects) {
  Floor();
  GameObject* car = GameObject::Create("Car");
  car->transform().SetPosition(Vector3(0, 2, 0));
  auto* body = car->AddComponent<Rigidbody>();
  body->SetMass(1000.0f);
  car->AddComponent<Recorder>();
  GameObject* hull = GameObject::Create("Hull");
  hull->transform().SetParent(&car->transform(), false);
  // The hull is 1 high and centred 0.5 above the car, so its bottom is level with the car's origin
  // and the car comes to rest at y = 0.
  hull->transform().SetLocalPosition(Vector3(0, 0.5f, 0));
  hull->AddComponent<engine::BoxCollider>()->SetSize(Vector3(2, 1, 4));
  hull->AddComponent<Recorder>();

  Steps(80);
  auto* hullCollider = hull->GetComponent<engine::Collider>();
  EXPECT_EQ(hullCollider->AttachedRigidbody(), body);
  EXPECT_NEAR(car->transform().Position().y, 0.0f, 0.05f);  // the hull's bottom rests on the floor
  EXPECT_NEAR(hull->transform().LocalPosition().y, 0.5f, 1e-6f);
  ASSERT_EQ(Count("CollisionEnter", "Hull", "Floor"), 1);
  ASSERT_EQ(Count("CollisionEnter", "Car", "Floor"), 1);
  // The car has no collider of its own, so its event must name the child's collider as the one
  // that was hit.
  const Event atBody = Filter("CollisionEnter", "Car", "Floor")[0];
  ASSERT_FALSE(atBody.contacts.empty());
  EXPECT_EQ(atBody.contacts[0].thisCollider, hullCollider);
}

TEST_F(CollisionEventsTest, APartnerThatGoesInactiveEndsThePair) {
  GameObject* floor = Floor();
  floor->AddComponent<Recorder>();
  GameObject* box = Box("Box", Vector3(0, 0.5f, 0), Vector3(1.0f), 1.0f);
  box->AddComponent<Recorder>();
  Steps(10);
  box->SetActive(false);
  Steps(3);
  EXPECT_EQ(Pattern(Recorder::Log(), "Floor", "Box"), "CollisionEnter CollisionStay CollisionExit");
  EXPECT_EQ(Count("CollisionExit", "Box", "Floor"), 0);  // an inactive object hears nothing
  // The box comes back where it was, touching the floor, so this counts as a new contact and not
  // as a stay.
  box->SetActive(true);
  Steps(3);
  EXPECT_EQ(Count("CollisionEnter", "Floor", "Box"), 2);
}

}  // namespace
}  // namespace physics_test
