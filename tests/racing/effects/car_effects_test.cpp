/*
 * Puts spawned cars through collisions, braking, repainting, driving and sliding, and checks what
 * the effect components leave behind in flags, particle counts, materials, transforms and marks.
 * Most cases spawn a car, feed it an input or a hand-built collision, step the world and then read
 * the component's public state. Paint and light changes must stay on one car, so those cases keep
 * the shared material's authored colour and compare it afterwards. Shadow placement depends on a
 * running renderer, so it is tested both with a backend that draws nothing and with no renderer at
 * all.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../vehicle/vehicle_test_support.h"
#include "core/materials/project_materials.h"
#include "platform/animation/tween_system.h"
#include "platform/physics/box_collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_system.h"
#include "platform/resources/resources.h"
#include "platform/scene/world.h"
#include "racing/effects/car_materials.h"
#include "racing/effects/car_shadow.h"
#include "racing/effects/flare.h"
#include "racing/effects/register_types.h"
#include "racing/effects/skidmarks.h"
#include "racing/effects/spark_controller.h"

namespace vehicle_test {
namespace {

namespace math = engine::math;

// Cars from the committed templates with their effects following their own car.
class CarEffectsTest : public VehicleTest {
 protected:
  void SetUp() override {
    VehicleTest::SetUp();
  }
  // Both helpers dereference the component they look up, so they may only be used on a car that
  // carries it.
  static CarMaterials& Materials(Car& car) { return *CarMaterials::Of(car.gameObject()); }
  static SparkController& Sparks(Car& car) { return *car.gameObject().GetComponent<SparkController>(); }
};

// A collision as the car's body receives it: the contact `point` in the car's frame, the other
// side using `material`.
struct Touch {
  // Created in the world and not removed by Touch itself. A test that spawns repeatedly at the
  // same spot has to destroy it.
  GameObject* other = nullptr;
  engine::Collision collision;
  Touch(Car& car, const Vector3& localPoint, std::shared_ptr<engine::PhysicsMaterial> material,
        const Vector3& relativeVelocity, const Vector3& normal) {
    other = GameObject::Create("Other");
    auto* collider = other->AddComponent<engine::BoxCollider>();
    collider->SetMaterial(std::move(material));
    collision.collider = collider;
    collision.relativeVelocity = relativeVelocity;
    // Only the point is converted, using the car's pose at this moment, so a Touch must be built
    // after the car has reached its place. The normal and the relative velocity are stored exactly
    // as given.
    collision.contacts.push_back({car.transform().TransformPoint(localPoint), normal,
                                  car.dt->myCollider.Get(), collider});
  }
};

// The side comes from the contact's x in the car's own frame: 1.0 lights the right, -1.0 the left,
// while 0.1 and -0.19 lie too near the middle for either. The 40 degree yaw makes the car's frame
// differ from the world's, so a side picked from world coordinates would not do. Wall and car
// materials spark, the floor material does not.
TEST_F(CarEffectsTest, SparksOnTheFlankThatTouches) {
  struct Case {
    float x;
    bool walls, car;
    bool left, right;
  };
  const std::vector<Case> cases = {
      {1.0f, true, false, false, true},   {-1.0f, true, false, true, false}, {0.1f, true, false, false, false},
      {-0.19f, true, false, false, false}, {1.0f, false, true, false, true}, {-1.0f, false, false, false, false},
  };
  for (const Case& c : cases) {
    Car* car = SpawnCar(0, false, "Car1", Vector3(0.0f), 40.0f);
    Steps(1);
    SparkController& sparks = Sparks(*car);
    ASSERT_NE(sparks.leftSparkles.Get(), nullptr);
    ASSERT_NE(sparks.rightSparkles.Get(), nullptr);
    EXPECT_FALSE(sparks.leftSparkles->IsPlaying());
    EXPECT_FALSE(sparks.rightSparkles->IsPlaying());
    auto material = c.walls ? ProjectMaterials::PhysicWalls()
                    : c.car ? ProjectMaterials::PhysicCar()
                            : ProjectMaterials::PhysicFloors();
    Touch touch(*car, Vector3(c.x, 0.2f, 0.5f), material, Vector3(0, 0, -10), Vector3(-1, 0, 0));
    car->OnCollisionEnter(touch.collision);
    EXPECT_EQ(sparks.leftSparklesOn, c.left) << c.x;
    EXPECT_EQ(sparks.rightSparklesOn, c.right) << c.x;
    // No step runs between the collision call and this check, so the 60 particles must be emitted
    // inside OnCollisionEnter itself. The other flank must stay at zero.
    EXPECT_EQ(sparks.leftSparkles->ParticleCount(), c.left ? 60 : 0) << c.x;
    EXPECT_EQ(sparks.rightSparkles->ParticleCount(), c.right ? 60 : 0) << c.x;
    // Every case spawns at the same place with the same index and name, so the previous car and
    // collider are removed, and a step is run, before the next spawn.
    engine::Destroy(&car->gameObject());
    engine::Destroy(touch.other);
    Steps(1);
  }
}

// Whether sparks play depends on how the relative velocity lies to the contact normal. For the
// scrape, (0, 0, -15) is at right angles to (-1, 0, 0), so the motion is all sliding. For the
// head-on touch, (10, 0, -1) runs almost entirely along the normal, and the particles stop.
TEST_F(CarEffectsTest, SparksPlayWhileScrapingStopWhenHeadOnOrApart) {
  Car* car = SpawnCar(0, false, "Car1");
  Steps(1);
  SparkController& sparks = Sparks(*car);
  // Sliding along a wall on the right.
  Touch scrape(*car, Vector3(1.0f, 0.2f, 0.0f), ProjectMaterials::PhysicWalls(), Vector3(0, 0, -15), Vector3(-1, 0, 0));
  car->OnCollisionEnter(scrape.collision);
  car->OnCollisionStay(scrape.collision);
  EXPECT_TRUE(sparks.rightSparkles->IsPlaying());
  EXPECT_FALSE(sparks.leftSparkles->IsPlaying());
  // Turned into it.
  Touch headOn(*car, Vector3(1.0f, 0.2f, 0.0f), ProjectMaterials::PhysicWalls(), Vector3(10, 0, -1), Vector3(-1, 0, 0));
  car->OnCollisionStay(headOn.collision);
  EXPECT_FALSE(sparks.rightSparkles->IsPlaying());
  // The sparks resume from a Stay alone. No second Enter is sent, so a head-on moment must not end
  // the contact for good.
  car->OnCollisionStay(scrape.collision);
  EXPECT_TRUE(sparks.rightSparkles->IsPlaying());
  // Another material's contact changes nothing.
  Touch floor(*car, Vector3(1.0f, 0.2f, 0.0f), ProjectMaterials::PhysicFloors(), Vector3(10, 0, -1), Vector3(-1, 0, 0));
  // The floor contact uses the head-on velocity on purpose. If the material were not checked, the
  // Stay would stop the sparks and the Exit would clear the flag, although the car still touches
  // the wall.
  car->OnCollisionStay(floor.collision);
  car->OnCollisionExit(floor.collision);
  EXPECT_TRUE(sparks.rightSparkles->IsPlaying());
  EXPECT_TRUE(sparks.rightSparklesOn);
  car->OnCollisionExit(scrape.collision);
  EXPECT_FALSE(sparks.rightSparkles->IsPlaying());
  EXPECT_FALSE(sparks.rightSparklesOn);
  EXPECT_FALSE(sparks.leftSparklesOn);
}

// A car driven along a wall on its right, steering into it, throws sparks from that side only.
TEST_F(CarEffectsTest, ScrapingARealWallSparksOnThatSide) {
  Ground();
  GameObject* wall = Wall(Vector3(2.2f, 1.0f, 30.0f), Vector3(1.0f, 2.0f, 80.0f));
  wall->GetComponent<engine::BoxCollider>()->SetMaterial(ProjectMaterials::PhysicWalls());
  Car* car = SpawnCar(0, false, "Car1", Vector3(0.0f), 8.0f);
  Steps(5);
  // At 8 degrees of yaw, a speed of 15 splits into about 14.9 along the wall and 2.1 toward it, so
  // the car meets it at a shallow angle and slides instead of hitting it head-on.
  Body(*car).SetVelocity(car->transform().Forward() * 15.0f);
  Input(*car).throttle = 1.0f;
  SparkController& sparks = Sparks(*car);
  bool right = false;
  bool left = false;
  // Ends at the first spark on the right, with 100 steps as the limit. Both flags are gathered
  // after every step, so a left spark that came and went before that is still noticed.
  for (int i = 0; i < 100 && !right; ++i) {
    Steps(1);
    right = right || sparks.rightSparklesOn;
    left = left || sparks.leftSparklesOn;
  }
  EXPECT_TRUE(right);
  EXPECT_FALSE(left);
}

// Braking may change only the alpha of the tint. The red channel is compared with the authored
// value to show that the colour itself is kept.
TEST_F(CarEffectsTest, BrakeLightsByTintAlpha) {
  Car* car = SpawnCar(0, false, "Car1");
  CarMaterials& m = Materials(*car);
  ASSERT_NE(m.mat, nullptr);
  auto shared = engine::Resources::Load<engine::Material>("Models/Cars/Materials/TailLights");
  ASSERT_NE(shared, nullptr);
  // The lights renderer's own material, so other cars keep theirs.
  EXPECT_NE(m.mat, shared);
  // Read before any braking, because it is the reference for both the car's own lights and the
  // shared asset.
  const engine::Color authored = shared->GetColor("_TintColor");
  EXPECT_EQ(m.lightsColor, authored);

  Input(*car).brake = 1.0f;
  Steps(1);
  EXPECT_TRUE(m.lightsOn);
  engine::Color tint = m.mat->GetColor("_TintColor");
  EXPECT_FLOAT_EQ(tint.a, m.brakeLightsAlpha);
  EXPECT_FLOAT_EQ(tint.r, authored.r);
  // The asset must still hold its authored tint while this car's lamps are lit, otherwise every
  // car using it would brake too.
  EXPECT_EQ(shared->GetColor("_TintColor"), authored);

  Input(*car).brake = 0.0f;
  Steps(1);
  EXPECT_FALSE(m.lightsOn);
  EXPECT_FLOAT_EQ(m.mat->GetColor("_TintColor").a, m.cruiseLightsAlpha);
}

// A marker colour is written straight into the material while the lights are on. Asking for the
// same state again must leave it there, since any write would replace it. A real change of state
// writes the tint again.
TEST_F(CarEffectsTest, LightsChangeTheMaterialOnlyWhenTheyChange) {
  Car* car = SpawnCar(0, false, "Car1");
  CarMaterials& m = Materials(*car);
  m.ToggleLights(true);
  const engine::Color marker(0.1f, 0.2f, 0.3f, 0.4f);
  m.mat->SetColor("_TintColor", marker);
  m.ToggleLights(true);
  EXPECT_EQ(m.mat->GetColor("_TintColor"), marker);
  m.ToggleLights(false);
  EXPECT_FLOAT_EQ(m.mat->GetColor("_TintColor").a, m.cruiseLightsAlpha);
}

// Two cars share one template, so a colour written into the template's material would show on
// both. Painting must give the first car its own copy of the body paint and leave its glass on the
// very same material object.
TEST_F(CarEffectsTest, PaintRecoloursTheNamedMaterialsOnly) {
  Car* car = SpawnCar(0, false, "Car2");
  Car* other = SpawnCar(1, false, "Car2", Vector3(10, 0, 0));
  auto* body = car->transform().Find("Body")->gameObject().GetComponent<engine::MeshRenderer>();
  auto* glass = car->transform().Find("Glass")->gameObject().GetComponent<engine::MeshRenderer>();
  const auto glassBefore = glass->SharedMaterial();
  // Pointer and colour are taken before LoadParams swaps the material. Afterwards the renderer no
  // longer leads back to the original.
  const auto paint = body->SharedMaterial();
  const engine::Color authored = paint->MainColor();
  const engine::Color red(0.9f, 0.05f, 0.05f, 1.0f);

  CarParams params;
  params.hitPoints = params.currentHitPoints = 10;
  params.color = red;
  car->LoadParams(params);
  ASSERT_NE(body->SharedMaterial(), paint);
  EXPECT_EQ(body->SharedMaterial()->MainColor(), red);
  // rfind with position 0 tests for a prefix: the copy keeps the paint's name at the start, and
  // anything may follow it.
  EXPECT_EQ(body->SharedMaterial()->Name().rfind("CarPaint_Car2", 0), 0u);
  EXPECT_EQ(glass->SharedMaterial(), glassBefore);
  // The template's material and the other car stay as they were.
  EXPECT_EQ(paint->MainColor(), authored);
  auto* otherBody = other->transform().Find("Body")->gameObject().GetComponent<engine::MeshRenderer>();
  EXPECT_EQ(otherBody->SharedMaterial()->MainColor(), authored);
}

// Runs CarMaterials without a car, with its lists filled by hand. One renderer holds the paint
// itself, the other a separate object with the same name plus " (Instance)", so matching by
// pointer or by the exact name would miss the second.
TEST_F(CarEffectsTest, PaintReplacesEveryMaterialWithTheNameInEveryRenderer) {
  GameObject* object = GameObject::Create("Painted");
  auto* materials = object->AddComponent<CarMaterials>();
  auto paint = std::make_shared<engine::Material>();
  paint->SetName("CarPaint_X");
  auto trim = std::make_shared<engine::Material>();
  trim->SetName("Trim");
  auto instance = std::make_shared<engine::Material>(*paint);
  instance->SetName("CarPaint_X (Instance)");
  std::vector<engine::MeshRenderer*> renderers;
  for (int i = 0; i < 2; ++i) {
    GameObject* part = GameObject::Create("Part");
    auto* r = part->AddComponent<engine::MeshRenderer>();
    r->SetSharedMaterials({i == 0 ? paint : instance, trim});
    renderers.push_back(r);
    materials->colorRenderers.emplace_back(r);
  }
  // The null material here and the empty renderer reference added next are entries SetColor has to
  // skip without failing.
  materials->colorMaterials = {nullptr, paint};
  materials->colorRenderers.emplace_back();
  materials->SetColor(engine::Color(0, 0, 1, 1));
  for (auto* r : renderers) {
    ASSERT_EQ(r->SharedMaterials().size(), 2u);
    EXPECT_EQ(r->SharedMaterials()[0]->MainColor(), engine::Color(0, 0, 1, 1));
    EXPECT_EQ(r->SharedMaterials()[1], trim);
  }
  // One copy for all of them.
  EXPECT_EQ(renderers[0]->SharedMaterials()[0], renderers[1]->SharedMaterials()[0]);
}

// Lets the render system run with no graphics device: each call does nothing, and ReadFrame
// reports that there is no picture.
class NullBackend : public engine::RenderBackend {
 public:
  void BeginFrame(int, int) override {}
  void BeginCamera(const engine::CameraView&, const engine::SceneLighting&) override {}
  void Draw(const engine::DrawItem&) override {}
  void EndFrame() override {}
  std::optional<engine::Image> ReadFrame() override { return std::nullopt; }
};

// The shadow is placed only when something draws it.
class CarShadowTest : public CarEffectsTest {
 protected:
  void SetUp() override {
    CarEffectsTest::SetUp();
    engine::RenderSystem::Get().StartWith(std::make_unique<NullBackend>(), 64, 64);
  }
  void TearDown() override {
    // The renderer is shut down before the base class tears down, the reverse of the order in
    // SetUp.
    engine::RenderSystem::Get().Shutdown();
    CarEffectsTest::TearDown();
  }
};

// Uses the fixture that starts no renderer. The local position is compared because it does not
// change when the car moves, so a difference could only come from the shadow being placed.
TEST_F(CarEffectsTest, ShadowIsLeftWhereItIsWhenNothingDraws) {
  Ground();
  Car* car = SpawnCar(0, false, "Car1", Vector3(3.0f, 0.0f, 4.0f), 30.0f);
  auto* shadow = car->gameObject().GetComponentInChildren<CarShadow>();
  ASSERT_NE(shadow, nullptr);
  const Vector3 local = shadow->transform().LocalPosition();
  Steps(2);
  EXPECT_EQ(shadow->transform().LocalPosition(), local);
}

TEST_F(CarShadowTest, ShadowLiesOnTheTrackUnderTheCar) {
  Ground();
  Car* car = SpawnCar(0, false, "Car1", Vector3(3.0f, 0.0f, 4.0f), 30.0f);
  Steps(2);
  auto* shadow = car->gameObject().GetComponentInChildren<CarShadow>();
  ASSERT_NE(shadow, nullptr);
  EXPECT_EQ(shadow->carTransform.Get(), &car->gameObject());
  const Vector3 p = shadow->transform().Position();
  EXPECT_NEAR(p.x, car->transform().Position().x, 1e-3f);
  EXPECT_NEAR(p.z, car->transform().Position().z, 1e-3f);
  EXPECT_NEAR(p.y, 0.03f, 2e-3f);
  // Flat, facing up, along the car.
  EXPECT_NEAR(math::Dot(shadow->transform().Forward(), Vector3(0, -1, 0)), 1.0f, 1e-4f);
  // The shadow's forward axis points straight down, so its up axis lies flat and carries the
  // heading. Checking both axes fixes the whole orientation.
  const Vector3 along = shadow->transform().Up();
  EXPECT_NEAR(math::Dot(along, car->transform().Forward()), 1.0f, 1e-3f);
}

// The shadow sits below the car in the hierarchy, so moving the car by 50 would drag it along.
// With no track to land on it must still hold its earlier world position.
TEST_F(CarShadowTest, ShadowStaysWhereItWasWithoutTrackBelow) {
  GameObject* track = Ground(0.0f, Vector3(10, 1, 10));
  Car* car = SpawnCar(0, false, "Car1");
  Steps(2);
  auto* shadow = car->gameObject().GetComponentInChildren<CarShadow>();
  const Vector3 before = shadow->transform().Position();
  engine::Destroy(track);
  // Kinematic, so that the car does not fall once the track is gone and stays where the test puts
  // it.
  Body(*car).SetKinematic(true);
  car->transform().SetPosition(Vector3(50, 0.5f, 0));
  Steps(2);
  EXPECT_LT(math::Distance(shadow->transform().Position(), before), 1e-4f);
}

TEST_F(CarEffectsTest, FlareFlickersAndGlowPulses) {
  GameObject* flareObject = GameObject::Create("Flare");
  flareObject->AddComponent<engine::MeshRenderer>();
  auto* flare = flareObject->AddComponent<Flare>();
  flare->colorAmpMin = 0.5f;
  flare->colorAmpMax = 2.0f;
  std::vector<float> amps;
  for (int i = 0; i < 4; ++i) {
    Steps(1);
    amps.push_back(flare->mat->GetFloat("_ColorAmp"));
  }
  // The flare swaps between its two limits on every step and begins with the maximum.
  EXPECT_EQ(amps, (std::vector<float>{2.0f, 0.5f, 2.0f, 0.5f}));

  // The tween system is a shared instance, and the glow needs it to advance. It is taken out of
  // the world again at the end, which is reached even after a failed check because only EXPECT is
  // used in between.
  engine::World::Get().AddSystem(&engine::TweenSystem::Get());
  GameObject* glowObject = GameObject::Create("Glow");
  auto* renderer = glowObject->AddComponent<engine::MeshRenderer>();
  renderer->SetMaterial(std::make_shared<engine::Material>("Transparent"));
  auto* glow = glowObject->AddComponent<Glow>();
  glow->glowTime = 1.0f;
  // Three seconds: up to full and down to nothing, half a second each way.
  std::vector<float> alpha;
  for (int i = 0; i < 150; ++i) {
    Steps(1);
    alpha.push_back(renderer->Material()->MainColor().a);
  }
  EXPECT_LT(alpha[0], 0.5f);
  // Sample i is taken after i + 1 steps of 0.02 s, so 0.5 s is the 25th sample, at index 24. Float
  // rounding can land one sample lower.
  auto at = [&](float seconds) { return alpha[static_cast<size_t>(seconds / 0.02f) - 1]; };
  // Looks at a window from 0.06 s before to 0.03 s after the given time, about five samples, so a
  // peak or dip that falls a step early or late still counts.
  auto extreme = [&](float seconds, bool top) {
    float value = top ? 0.0f : 1.0f;
    for (float t = seconds - 0.06f; t <= seconds + 0.03f; t += 0.02f) {
      value = top ? std::max(value, at(t)) : std::min(value, at(t));
    }
    return value;
  };
  for (float peak : {0.5f, 1.5f, 2.5f}) EXPECT_GT(extreme(peak, true), 0.97f) << peak;
  for (float dip : {1.0f, 2.0f}) EXPECT_LT(extreme(dip, false), 0.03f) << dip;
  int turns = 0;
  for (size_t i = 2; i < alpha.size(); ++i) {
    // A turn is where two neighbouring differences have opposite signs. Three seconds hold three
    // peaks and two dips, so five are expected. Two equal samples at the top give a product of
    // zero and hide a turn, hence the range of 4 to 6.
    if ((alpha[i - 1] - alpha[i - 2]) * (alpha[i] - alpha[i - 1]) < 0) ++turns;
  }
  EXPECT_GE(turns, 4);
  EXPECT_LE(turns, 6);
  engine::World::Get().RemoveSystem(&engine::TweenSystem::Get());
}

// Each of the four wheels lays marks on its own strip.
TEST_F(CarEffectsTest, SlidingWheelsLaySkidMarks) {
  Ground();
  Car* player = SpawnCar(0, true, "Car1");
  // The wheels are handed a factory, which they call with a name suffix and a ground offset. Only
  // the player's car gets one, so the second car must add no strips.
  player->wheels->AddSkidmarks([](const std::string& suffix, float groundOffset) -> engine::Behaviour* {
    return Skidmarks::CreateSkidmarks(suffix, ProjectMaterials::Skids(), groundOffset);
  });
  SpawnCar(1, false, "Car1", Vector3(10, 0, 0));
  Steps(5);
  std::vector<Skidmarks*> strips;
  // Each strip is a root object in the world and not a child of the car, so searching the roots is
  // enough.
  for (const auto& root : engine::World::Get().Roots()) {
    if (auto* marks = root->GetComponent<Skidmarks>()) strips.push_back(marks);
  }
  ASSERT_EQ(strips.size(), 4u);
  // Sliding sideways: the skid intensity is full.
  Body(*player).SetVelocity(player->transform().Right() * 12.0f);
  Steps(10);
  for (Skidmarks* marks : strips) {
    // An unbroken run of n marks gives n - 1 segments. The lower limit for segments leaves room
    // for a strip that was interrupted.
    EXPECT_GT(marks->numMarks, 5) << marks->gameObject().Name();
    EXPECT_GT(marks->SegmentCount(), 3) << marks->gameObject().Name();
  }
}

}  // namespace
}  // namespace vehicle_test
