#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "../vehicle/vehicle_test_support.h"
#include "core/materials/project_materials.h"
#include "platform/physics/wheel_collider.h"
#include "platform/render/camera.h"
#include "platform/render/image_codec.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_settings.h"
#include "platform/render/render_system.h"
#include "platform/scene/world.h"
#include "racing/effects/car_shadow.h"
#include "racing/effects/register_types.h"
#include "racing/effects/skidmarks.h"

namespace vehicle_test {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

// A car on a light grey track seen from straight above, drawn offscreen.
class CarEffectsPictureTest : public VehicleTest {
 protected:
  void SetUp() override {
    VehicleTest::SetUp();
    engine::RenderSettings::Current() = engine::RenderSettings{};
    if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::RenderConfig config;
    config.mode = engine::RenderMode::Offscreen;
    config.window.width = kWidth;
    config.window.height = kHeight;
    if (!engine::RenderSystem::Get().Start(config)) GTEST_SKIP() << "no OpenGL 3.3 context on this machine";
    started = true;

    Ground();
    // The track's look: a unit cube with its top at y = 0, stretched.
    GameObject* look = GameObject::Create("TrackLook");
    look->transform().SetPosition(Vector3(0, -0.5f, 0));
    look->transform().SetLocalScale(Vector3(60, 1, 60));
    look->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::PrimitiveMesh(engine::PrimitiveType::Cube));
    auto grey = std::make_shared<engine::Material>("Unlit");
    grey->SetMainColor(engine::Color(0.75f, 0.75f, 0.75f, 1.0f));
    look->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(grey);
    GameObject* eye = GameObject::Create("Camera");
    eye->transform().SetPositionAndRotation(Vector3(0, 14, 0), engine::math::Euler(90, 0, 0));
    camera = eye->AddComponent<engine::Camera>();
  }
  void TearDown() override {
    if (drawing) engine::World::Get().RemoveSystem(&engine::RenderSystem::Get());
    if (started) engine::RenderSystem::Get().Shutdown();
    engine::RenderSettings::Current() = engine::RenderSettings{};
    VehicleTest::TearDown();
  }

  engine::Image Shoot(const std::string& name) {
    if (!drawing) engine::World::Get().AddSystem(&engine::RenderSystem::Get());
    drawing = true;
    Steps(2);
    auto frame = engine::RenderSystem::Get().ReadFrame();
    EXPECT_TRUE(frame.has_value());
    engine::Image image = frame.value_or(engine::Image{});
    engine::WritePng(std::string(EFFECTS_SHOT_DIR) + "/" + name, image);
    return image;
  }
  // Brightness of the pixel showing the world point.
  int At(const engine::Image& image, const Vector3& world) const {
    const Vector3 p = camera->WorldToScreenPoint(world);
    const int x = static_cast<int>(p.x);
    const int y = static_cast<int>(p.y);  // rows from the bottom
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return -1;
    const size_t i = (static_cast<size_t>(y) * image.width + x) * 4;
    return (image.rgba[i] + image.rgba[i + 1] + image.rgba[i + 2]) / 3;
  }
  // Only the shadow and the marks stay visible.
  static void HideBody(Car& car) {
    for (auto* renderer : car.gameObject().GetComponentsInChildren<engine::MeshRenderer>()) {
      if (!renderer->gameObject().GetComponent<CarShadow>()) renderer->SetEnabled(false);
    }
  }

  engine::Camera* camera = nullptr;
  bool started = false;
  bool drawing = false;
};

TEST_F(CarEffectsPictureTest, ShadowDarkensTheTrackUnderTheCar) {
  Car* car = SpawnCar(0, false, "Car1", Vector3(0.0f), 30.0f);
  HideBody(*car);
  const engine::Image shot = Shoot("car_shadow.png");
  ASSERT_EQ(shot.width, kWidth);
  const int under = At(shot, car->transform().Position());
  const int away = At(shot, Vector3(5, 0, 3));
  EXPECT_LT(under, away - 60) << under << " vs " << away;
}

TEST_F(CarEffectsPictureTest, SkidMarksShowWhereTheWheelsSlid) {
  Car* car = SpawnCar(0, true, "Car1", Vector3(-3, 0, 0));
  car->wheels->AddSkidmarks([](const std::string& suffix, float groundOffset) -> engine::Behaviour* {
    return Skidmarks::CreateSkidmarks(suffix, ProjectMaterials::Skids(), groundOffset);
  });
  Steps(5);
  // Sliding sideways to the right; the grip turns the slide forward.
  Body(*car).SetVelocity(car->transform().Right() * 8.0f);
  Steps(10);
  const engine::Transform& wheel = *car->transform().Find("WheelRL");
  const float radius = wheel.gameObject().GetComponent<engine::WheelCollider>()->Radius();
  const Vector3 slid = wheel.Position() - wheel.Up() * radius;
  Steps(20);
  // Lifted off the track, so that its wheels lay nothing more.
  Body(*car).SetKinematic(true);
  car->transform().SetPosition(Vector3(0, 5, 30));
  const engine::Image shot = Shoot("car_skidmarks.png");
  ASSERT_EQ(shot.width, kWidth);
  const int mark = At(shot, slid);
  const int clean = At(shot, Vector3(4, 0, -4));
  EXPECT_LT(mark, clean - 40) << mark << " vs " << clean;
}

}  // namespace
}  // namespace vehicle_test
