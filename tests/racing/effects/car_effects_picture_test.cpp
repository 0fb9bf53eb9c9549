/*
 * Draws a car on a light floor offscreen and compares pixel brightness to check that its shadow
 * and its skid marks darken the track. World points are projected through the overhead camera to
 * find the pixels to read. Each test compares one point that should be dark with one that should
 * not, so no exact colour has to match.
 */
#include <gtest/gtest.h>

#include <string>

#include "effects_picture_fixture.h"
#include "core/materials/project_materials.h"
#include "platform/physics/wheel_collider.h"
#include "platform/render/camera.h"
#include "platform/render/image_codec.h"
#include "platform/render/mesh_renderer.h"
#include "racing/effects/car_shadow.h"
#include "racing/effects/register_types.h"
#include "racing/effects/skidmarks.h"

namespace vehicle_test {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

// A car on a light grey track seen from straight above, drawn offscreen.
class CarEffectsPictureTest : public EffectsPictureTest {
 protected:
  void SetUp() override {
    EffectsPictureTest::SetUp();
    // Skipping in SetUp also keeps the test body from running, so nothing below may be relied on
    // when drawing cannot start.
    if (!drawing.Start(kWidth, kHeight)) GTEST_SKIP() << testing_support::Drawing::kNoContext;

    Ground();
    // The track's look.
    Floor("TrackLook", 60, engine::Color(0.75f, 0.75f, 0.75f, 1.0f));
    GameObject* eye = GameObject::Create("Camera");
    // 14 units above the origin and pitched 90 degrees, so it looks straight down.
    eye->transform().SetPositionAndRotation(Vector3(0, 14, 0), engine::math::Euler(90, 0, 0));
    camera = eye->AddComponent<engine::Camera>();
  }
  // Brightness of the pixel showing the world point.
  int At(const engine::Image& image, const Vector3& world) const {
    const Vector3 p = camera->WorldToScreenPoint(world);
    const int x = static_cast<int>(p.x);
    const int y = static_cast<int>(p.y);  // rows from the bottom
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return -1;
    // Four bytes per pixel, with the bottom row first. In a 640 wide image, x = 320 and y = 240
    // give (240 * 640 + 320) * 4 = 615680. The alpha byte is left out of the average.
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
};

TEST_F(CarEffectsPictureTest, ShadowDarkensTheTrackUnderTheCar) {
  Car* car = SpawnCar(0, false, "Car1", Vector3(0.0f), 30.0f);
  HideBody(*car);
  const engine::Image shot = Shoot("car_shadow.png");
  ASSERT_EQ(shot.width, kWidth);
  const int under = At(shot, car->transform().Position());
  const int away = At(shot, Vector3(5, 0, 3));
  // The margin is 60 steps on the 0 to 255 brightness scale, so a faint difference does not count
  // as a shadow.
  EXPECT_LT(under, away - 60) << under << " vs " << away;
}

TEST_F(CarEffectsPictureTest, SkidMarksShowWhereTheWheelsSlid) {
  Car* car = SpawnCar(0, true, "Car1", Vector3(-3, 0, 0));
  // The wheels receive a factory for their marks, which passes on the suffix and ground offset
  // they ask for and supplies the skid material. It is set before the slide, so the marks exist
  // when the tyres start to slip.
  car->wheels->AddSkidmarks([](const std::string& suffix, float groundOffset) -> engine::Behaviour* {
    return Skidmarks::CreateSkidmarks(suffix, ProjectMaterials::Skids(), groundOffset);
  });
  Steps(5);
  // Sliding sideways to the right; the grip turns the slide forward.
  Body(*car).SetVelocity(car->transform().Right() * 8.0f);
  Steps(10);
  const engine::Transform& wheel = *car->transform().Find("WheelRL");
  const float radius = wheel.gameObject().GetComponent<engine::WheelCollider>()->Radius();
  // The bottom of the rear left tyre: the wheel's centre moved down by its radius. It is read in
  // the middle of the slide, before the next 20 steps carry the wheel on and before the car is
  // moved away.
  const Vector3 slid = wheel.Position() - wheel.Up() * radius;
  Steps(20);
  // Lifted off the track, so that its wheels lay nothing more.
  Body(*car).SetKinematic(true);
  // The body was made kinematic first, so physics no longer drives it after the move. The car is
  // not hidden in this test; at z = 30 it covers neither of the sampled points.
  car->transform().SetPosition(Vector3(0, 5, 30));
  const engine::Image shot = Shoot("car_skidmarks.png");
  ASSERT_EQ(shot.width, kWidth);
  const int mark = At(shot, slid);
  const int clean = At(shot, Vector3(4, 0, -4));
  EXPECT_LT(mark, clean - 40) << mark << " vs " << clean;
}

}  // namespace
}  // namespace vehicle_test
