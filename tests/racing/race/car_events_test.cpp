/*
 * Drives two cars in one physics world and checks that a crash, braking or nitro shows on the car
 * it happens to and leaves the other untouched. The fixture builds the ground, one wall, both cars
 * and a camera rig per car, then lets a few steps pass before a test body runs. Each test gives
 * different input to the two cars, advances the world step by step and reads sounds, sparks,
 * camera shake or lamp tint from both.
 */
#include <gtest/gtest.h>

#include "../vehicle/vehicle_test_support.h"
#include "core/materials/project_materials.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/register_types.h"
#include "racing/audio/car_sounds.h"
#include "racing/cameras/follow_camera.h"
#include "racing/cameras/register_types.h"
#include "racing/effects/car_materials.h"
#include "racing/effects/spark_controller.h"

namespace vehicle_test {
namespace {

// Two template cars racing side by side, each with a chase camera of its own: what happens to
// one car reaches the listeners of that car only, through its own events.
class CarEventsTest : public VehicleTest {
 protected:
  void SetUp() override {
    VehicleTest::SetUp();
    engine::RegisterRenderTypes();
    RegisterRacingCameraTypes();
    Ground();
    // The wall is centred at x = 2.2 beside the car spawned at x = 0. The other car starts at x =
    // -8, on the far side of the first, so a straight run keeps it clear of the wall.
    GameObject* wall = Wall(Vector3(2.2f, 1.0f, 30.0f), Vector3(1.0f, 2.0f, 80.0f));
    wall->GetComponent<engine::BoxCollider>()->SetMaterial(ProjectMaterials::PhysicWalls());
    crashing = SpawnCar(0, false, "Car1", Vector3(0.0f), 8.0f);
    cruising = SpawnCar(1, false, "Car1", Vector3(-8.0f, 0.0f, 0.0f));
    crashingCamera = ChaseCamera(*crashing);
    cruisingCamera = ChaseCamera(*cruising);
    Steps(5);
  }

  // Builds the rig by hand as three nested objects, root, inner anchor and lens. The two
  // references are filled here because no scene data does it, and that happens before Init; the
  // target is given last.
  static FollowCamera* ChaseCamera(Car& car) {
    GameObject* root = GameObject::Create("CameraRig");
    auto* rig = root->AddComponent<FollowCamera>();
    GameObject* inner = GameObject::Create("InnerAnchor");
    inner->transform().SetParent(&root->transform(), false);
    GameObject* lens = GameObject::Create("Camera");
    lens->transform().SetParent(&inner->transform(), false);
    lens->AddComponent<engine::Camera>();
    rig->innerAnchor.Reset(inner);
    rig->camTransform.Reset(lens);
    rig->Init();
    rig->SetTarget(car);
    return rig;
  }
  // Either clip counts as a crash. A source reports playing just while its clip runs, so a caller
  // has to poll this during the drive, not once at the end.
  static bool CrashSounds(Car& car) {
    CarSounds& sounds = *CarSounds::Of(car.gameObject());
    return sounds.crashHighSource->IsPlaying() || sounds.crashLowSource->IsPlaying();
  }
  // Checks live particles as well as the flags, since particles already emitted can outlast the
  // moment a flag goes off.
  static bool Sparking(Car& car) {
    auto& sparks = *car.gameObject().GetComponent<SparkController>();
    return sparks.leftSparklesOn || sparks.rightSparklesOn || sparks.leftSparkles->ParticleCount() > 0 ||
           sparks.rightSparkles->ParticleCount() > 0;
  }

  Car* crashing = nullptr;
  Car* cruising = nullptr;
  FollowCamera* crashingCamera = nullptr;
  FollowCamera* cruisingCamera = nullptr;
};

TEST_F(CarEventsTest, AWallCrashReachesOnlyThatCarsSoundSparksAndCamera) {
  for (Car* car : {crashing, cruising}) {
    Body(*car).SetVelocity(car->transform().Forward() * 20.0f);
    Input(*car).throttle = 1.0f;
  }
  bool crashed = false;
  // Stops at the first step with a crash sound, at most 100 steps in, so that the sparks and the
  // shake below are read in that same step, before they can fade.
  for (int i = 0; i < 100 && !crashed; ++i) {
    Steps(1);
    crashed = CrashSounds(*crashing);
  }
  ASSERT_TRUE(crashed) << "the crash sound of the car that hit the wall";
  EXPECT_TRUE(Sparking(*crashing));
  EXPECT_TRUE(crashingCamera->isShaking);

  EXPECT_FALSE(CrashSounds(*cruising));
  EXPECT_FALSE(Sparking(*cruising));
  EXPECT_FALSE(cruisingCamera->isShaking);
}

TEST_F(CarEventsTest, EachCarsBrakeLightsAndNitroStayItsOwn) {
  Input(*cruising).brake = 1.0f;
  Input(*crashing).nitro = true;
  Steps(2);
  ASSERT_TRUE(crashing->nitro->on);
  EXPECT_TRUE(CarSounds::Of(crashing->gameObject())->nitroSource->start->IsPlaying());
  EXPECT_FALSE(CarSounds::Of(cruising->gameObject())->nitroSource->start->IsPlaying());
  // Brake lights are judged by the alpha of the material's tint: 1 while braking, less when not.
  auto alpha = [](Car& car) {
    auto& lights = *car.gameObject().GetComponentInChildren<CarMaterials>(true);
    return lights.mat->GetColor(CarMaterials::tintProperty).a;
  };
  EXPECT_FLOAT_EQ(alpha(*cruising), 1.0f) << "braking";
  EXPECT_LT(alpha(*crashing), 1.0f) << "not braking";
}

}  // namespace
}  // namespace vehicle_test
