/*
 * Checks what decides whether two colliders may touch: the layer matrix, an object's current
 * layer, settings read from JSON, and ignored collider pairs. Most tests rest or drop a box on a
 * floor, change a rule and step on; a box that ends below y = 0 has fallen through. The distances
 * checked depend on the number of steps, so the two must be changed together.
 */
#include <gtest/gtest.h>

#include "physics_test_support.h"
#include "platform/physics/collider.h"
#include "platform/scene/layers.h"
#include "platform/scene/world.h"
#include "support/log_capture.h"

namespace physics_test {
namespace {

using engine::Json;
using engine::Layers;
using engine::Physics;
using engine::Rigidbody;

constexpr int kTrack = 8;
constexpr int kCar = 10;
// The settings test refers to this layer as "UI" without defining the name, so the name has to be
// known beforehand.
constexpr int kUi = 5;

class LayersTest : public PhysicsTest {
 protected:
  // A box dropped onto a floor on the given layers; true when the floor held it.
  static bool Held(int floorLayer, int boxLayer) {
    GameObject* floor = Floor();
    floor->SetLayer(floorLayer);
    GameObject* box = Box("Box", Vector3(0, 1, 0), Vector3(1.0f), 1.0f);
    box->SetLayer(boxLayer);
    // In 40 steps of 0.02 s a free box falls about 3.2, from y = 1 to below -2, while a held one
    // stops at 0.5. Zero parts the two clearly.
    Steps(40);
    return box->transform().Position().y > 0.0f;
  }
};

TEST_F(LayersTest, TheMatrixDecidesWhichLayersCollide) {
  EXPECT_TRUE(Held(kTrack, kCar));
  // Held builds a new floor and box on each call, so the first pair has to go.
  engine::World::Get().Reset();
  Physics::IgnoreLayerCollision(kTrack, kCar);
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(kCar, kTrack));
  EXPECT_FALSE(Held(kTrack, kCar));
  // Bit n of the mask stands for layer n: bit 8 is cleared for the car's layer while its own bit
  // 10 stays set.
  EXPECT_EQ(Physics::LayerCollisionMask(kCar) & (1u << kTrack), 0u);
  EXPECT_NE(Physics::LayerCollisionMask(kCar) & (1u << kCar), 0u);
}

TEST_F(LayersTest, IgnoringLayersWhileTouchingEndsTheContact) {
  Floor()->SetLayer(kTrack);
  GameObject* box = Box("Box", Vector3(0, 0.5f, 0), Vector3(1.0f), 1.0f);
  box->SetLayer(kCar);
  box->AddComponent<Recorder>();
  Steps(10);
  Physics::IgnoreLayerCollision(kTrack, kCar);
  // Twenty steps of free fall take the box about 0.8 down, from 0.5 to below zero.
  Steps(20);
  EXPECT_EQ(Pattern(Recorder::Log(), "Box", "Floor"), "CollisionEnter CollisionStay CollisionExit");
  EXPECT_LT(box->transform().Position().y, 0.0f);
}

TEST_F(LayersTest, ChangingAnObjectsLayerTakesEffect) {
  Physics::IgnoreLayerCollision(kTrack, kUi);
  Floor()->SetLayer(kTrack);
  GameObject* box = Box("Box", Vector3(0, 0.5f, 0), Vector3(1.0f), 1.0f);
  Steps(10);
  // The rule already exists and the box is resting, so the change of layer alone must let it drop.
  box->SetLayer(kUi);
  Steps(20);
  EXPECT_LT(box->transform().Position().y, 0.0f);
}

TEST_F(LayersTest, SettingsNameLayersAndSwitchPairsOff) {
  testing_support::LogCapture log;
  // The ignored pairs are given both by name and by number, and the names come from the same
  // document.
  const Json settings = Json::parse(R"({
    "gravity": [0, -20, 0],
    "layers": {"8": "Track", "9": "TrackWalls", "10": "Car", "31": "Ghost"},
    "ignoreLayerCollisions": [["Car", "UI"], [8, 9], ["TrackWalls", "Ghost"]]
  })");
  EXPECT_TRUE(Physics::ApplySettings(settings));
  EXPECT_EQ(Layers::FromName("TrackWalls"), 9);
  EXPECT_EQ(Layers::Mask({"Car"}), 1u << kCar);
  EXPECT_EQ(Physics::Gravity(), Vector3(0, -20, 0));
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(kCar, kUi));
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(8, 9));
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 31));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(kCar, kTrack));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

TEST_F(LayersTest, BadSettingsAreLoggedAndSkipped) {
  testing_support::LogCapture log;
  // Each section mixes good and bad entries. A bad one is skipped on its own, but one wrong
  // component rejects the whole gravity vector, and the call returns false although the good
  // entries were applied.
  const Json settings = Json::parse(R"({
    "gravity": [0, "down", 0],
    "layers": {"8": "Track", "40": "TooHigh", "x": "NotANumber", "9": 12},
    "ignoreLayerCollisions": [["Track", "Nowhere"], [1], "Track", [0, 1]]
  })");
  EXPECT_FALSE(Physics::ApplySettings(settings));
  EXPECT_EQ(Physics::Gravity(), Vector3(0, -9.81f, 0));
  EXPECT_EQ(Layers::FromName("Track"), 8);
  EXPECT_EQ(Layers::FromName("TooHigh"), -1);
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(0, 1));  // the good pair still counts
  // The unknown name "Nowhere" must not end up as layer 0.
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 0));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"gravity\""));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"40\""));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[\"Track\",\"Nowhere\"]"));
  EXPECT_FALSE(Physics::ApplySettings(Json::array()));
  EXPECT_FALSE(Physics::LoadSettings("NoSuchSettingsFile"));
}

TEST_F(LayersTest, IgnoredColliderPairsPassThroughEachOtherUntilSetBack) {
  GameObject* floor = Floor();
  GameObject* box = Box("Box", Vector3(0, 0.5f, 0), Vector3(1.0f), 1.0f);
  box->AddComponent<Recorder>();
  auto* a = floor->GetComponent<engine::Collider>();
  auto* b = box->GetComponent<engine::Collider>();
  Steps(5);
  Physics::IgnoreCollision(*a, *b);
  // Asked in the opposite order, since the rule belongs to the pair.
  EXPECT_TRUE(Physics::GetIgnoreCollision(*b, *a));
  Steps(5);
  // Five steps of free fall cover about 0.059, leaving the box near 0.441, just under the bound.
  EXPECT_LT(box->transform().Position().y, 0.45f);
  EXPECT_EQ(Pattern(Recorder::Log(), "Box", "Floor"), "CollisionEnter CollisionStay CollisionExit");
  Physics::IgnoreCollision(*a, *b, false);
  // The box has sunk into the floor and is still falling, so it is lifted clear and stopped before
  // it lands again.
  box->transform().SetPosition(Vector3(0, 1, 0));
  box->GetComponent<Rigidbody>()->SetVelocity(Vector3(0.0f));
  Steps(30);
  EXPECT_NEAR(box->transform().Position().y, 0.5f, 0.02f);
}

TEST_F(LayersTest, IgnoredPairsWorkBetweenChildrenOfTwoBodies) {
  Floor();
  GameObject* lower = Box("Lower", Vector3(0, 0.5f, 0), Vector3(1.0f), 1.0f);
  GameObject* upper = GameObject::Create("Upper");
  upper->transform().SetPosition(Vector3(0, 1.5f, 0));
  upper->AddComponent<Rigidbody>();
  GameObject* part = Box("Part", Vector3(0, 1.5f, 0), Vector3(1.0f));
  // Joining the parent makes the part a shape of Upper's body, so the ignored pair has to hold for
  // a collider on a child object.
  part->transform().SetParent(&upper->transform());
  Physics::IgnoreCollision(*lower->GetComponent<engine::Collider>(), *part->GetComponent<engine::Collider>());
  // If the two collided, Upper would stay near 1.5 on top of the lower box.
  Steps(40);
  EXPECT_NEAR(upper->transform().Position().y, 0.5f, 0.05f);  // sank into the lower box to the floor
}

}  // namespace
}  // namespace physics_test
