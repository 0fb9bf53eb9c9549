// Screen, viewport and world conversions of cameras, checked against the game's left-handed
// frame (+x right, +y up, +z forward) without drawing.
#include "platform/render/camera.h"

#include <gtest/gtest.h>

#include "platform/render/register_types.h"
#include "platform/render/screen.h"
#include "support/engine_fixture.h"

namespace {

using namespace engine;

// Gives each test a screen of 200 by 100 pixels, which makes the aspect ratio 2 and the centre
// (100, 50). The expected pixel values below rest on that size.
class CameraTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Screen::SetSize(200, 100);
  }
  // Puts the camera on an object of its own, unrotated, so it looks along +z until a test turns
  // it.
  Camera* Make(const Vector3& position) {
    GameObject* object = GameObject::Create("Camera");
    object->transform().SetPosition(position);
    return object->AddComponent<Camera>();
  }
};

void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(CameraTest, RightAndUpOfTheWorldAreRightAndUpOnTheScreen) {
  Camera* camera = Make(Vector3(0, 0, -10));
  const Vector3 center = camera->WorldToScreenPoint(Vector3(0, 0, 0));
  // The third component is the depth along the view direction in world units: from z = -10 to 0 is
  // 10.
  ExpectNear(center, Vector3(100, 50, 10));
  const Vector3 right = camera->WorldToScreenPoint(Vector3(1, 0, 0));
  const Vector3 up = camera->WorldToScreenPoint(Vector3(0, 1, 0));
  EXPECT_GT(right.x, center.x);
  EXPECT_NEAR(right.y, center.y, 1e-3f);
  EXPECT_GT(up.y, center.y);
  // A 60 degree view shows tan(30) * 10 units above the centre at the top edge.
  const Vector3 top = camera->WorldToScreenPoint(Vector3(0, std::tan(30.0f * math::kDeg2Rad) * 10.0f, 0));
  EXPECT_NEAR(top.y, 100.0f, 1e-2f);
}

TEST_F(CameraTest, ScreenPointsTurnIntoRaysAndWorldPointsAtADepth) {
  Camera* camera = Make(Vector3(1, 2, -5));
  camera->transform().SetEulerAngles(Vector3(0, 90, 0));  // looking along +x
  const Ray ray = camera->ScreenPointToRay(Vector3(100, 50, 0));
  ExpectNear(ray.direction, Vector3(1, 0, 0));
  // Rays start on the near plane rather than at the camera itself.
  ExpectNear(ray.origin, Vector3(1 + camera->nearClipPlane, 2, -5));
  const Vector3 ahead = camera->ScreenToWorldPoint(Vector3(100, 50, 7));
  // A depth of 7 along +x from x = 1 gives x = 8.
  ExpectNear(ahead, Vector3(8, 2, -5));
  // Round trip through the screen for a point off the axis.
  const Vector3 world(12, 3.5f, -4);
  const Vector3 screen = camera->WorldToScreenPoint(world);
  ExpectNear(camera->ScreenToWorldPoint(screen), world);
  const Ray through = camera->ScreenPointToRay(screen);
  // Walking the ray by the distance from its own origin must lead back to the point; the tolerance
  // is wider because the errors of several conversions add up.
  ExpectNear(through.GetPoint(math::Distance(through.origin, world)), world, 2e-3f);
}

TEST_F(CameraTest, OrthographicCameraKeepsItsSizeAtEveryDepth) {
  Camera* camera = Make(Vector3(0, 0, -10));
  camera->orthographic = true;
  camera->orthographicSize = 2;
  // The size is half the view's height, so the top right corner lies 2 up and, at aspect 2, 4 to
  // the right. Depth changes only z: 10 gives 0 and 30 gives 20.
  ExpectNear(camera->ScreenToWorldPoint(Vector3(200, 100, 10)), Vector3(4, 2, 0));
  ExpectNear(camera->ScreenToWorldPoint(Vector3(200, 100, 30)), Vector3(4, 2, 20));
  const Ray ray = camera->ScreenPointToRay(Vector3(0, 0, 0));
  // Even from a corner pixel the ray runs parallel to the view direction.
  ExpectNear(ray.direction, Vector3(0, 0, 1));
}

TEST_F(CameraTest, ViewportRectShiftsPixelsAndMayLieOffScreen) {
  Camera* camera = Make(Vector3(0, 0, -10));
  camera->rect = Rect{-0.5f, 0, 1, 1};  // half of it left of the screen
  // The rect is a fraction of the screen: -0.5 * 200 = -100, and the width stays 200. The view's
  // centre therefore falls on pixel x = -100 + 100 = 0.
  EXPECT_EQ(camera->PixelRect(), (Rect{-100, 0, 200, 100}));
  EXPECT_FLOAT_EQ(camera->Aspect(), 2.0f);
  ExpectNear(camera->WorldToScreenPoint(Vector3(0, 0, 0)), Vector3(0, 50, 10));
  const CameraView view = camera->BuildView(200, 100);
  EXPECT_EQ(view.x, -100);
  EXPECT_EQ(view.width, 200);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
  // Without the tag no camera is main, and the untagged one made first is passed over later as
  // well.
  EXPECT_EQ(Camera::Main(), nullptr);
  Camera* other = Make(Vector3(0.0f));
  Camera* first = Make(Vector3(0.0f));
  Camera* second = Make(Vector3(0.0f));
  first->gameObject().SetTag("MainCamera");
  second->gameObject().SetTag("MainCamera");
  EXPECT_EQ(Camera::Main(), first);
  first->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), second);
  second->gameObject().SetActive(false);
  EXPECT_EQ(Camera::Main(), nullptr);
  Destroy(&other->gameObject());
  // Destruction is deferred, so the list is checked only after this call. The two cameras left
  // still count, though one is disabled and the other sits on an inactive object.
  World::Get().ProcessDestroyed();
  EXPECT_EQ(Camera::AllCameras().size(), 2u);
}

TEST_F(CameraTest, LayerCullDistanceFallsBackToTheFarPlane) {
  Camera* camera = Make(Vector3(0.0f));
  camera->farClipPlane = 500;
  camera->layerCullDistances[3] = 40;
  EXPECT_FLOAT_EQ(camera->CullDistance(3), 40);
  EXPECT_FLOAT_EQ(camera->CullDistance(4), 500);
  camera->layerCullDistances.resize(2);  // a short list from a scene
  // Layer 3 now lies past the end of the list, and a negative layer is outside it too; both must
  // give the far plane instead of reading out of bounds.
  EXPECT_FLOAT_EQ(camera->CullDistance(3), 500);
  EXPECT_FLOAT_EQ(camera->CullDistance(-1), 500);
}

}  // namespace
