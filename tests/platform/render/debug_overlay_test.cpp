// The debug GUI and debug lines on real pixels: the GUI over everything the cameras drew, the
// lines in every camera, hidden by what stands in front; and how long lines last.
#include "platform/render/debug_overlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/render/camera.h"
#include "platform/render/debug_gui.h"
#include "platform/render/debug_lines.h"
#include "platform/render/mesh_renderer.h"
#include "render_test_support.h"

namespace {

using namespace engine;
using render_test::Describe;
using render_test::Near;
using render_test::PixelAt;

// The blue part is 0.2 * 255 = 51. It differs from black, so a pixel the camera cleared can be
// told from one nothing wrote to.
constexpr Color kBackground(0, 0, 0.2f, 1);  // (0, 0, 51)

Camera* MakeCamera(const Vector3& position, const Rect& viewport = Rect{0, 0, 1, 1}) {
  GameObject* object = GameObject::Create("Camera");
  object->transform().SetPosition(position);
  auto* camera = object->AddComponent<Camera>();
  camera->clearFlags = CameraClearFlags::SolidColor;
  camera->backgroundColor = kBackground;
  camera->rect = viewport;
  return camera;
}

void MakeQuad(const Vector3& position, float size, const Color& color) {
  GameObject* object = GameObject::Create("Quad");
  object->transform().SetPosition(position);
  // The size is set through the object's scale, which leaves the primitive mesh as it is.
  object->transform().SetLocalScale(Vector3(size));
  object->AddComponent<MeshFilter>()->SetSharedMesh(PrimitiveMesh(PrimitiveType::Quad));
  auto* renderer = object->AddComponent<MeshRenderer>();
  auto material = std::make_shared<Material>("Unlit");
  material->SetMainColor(color);
  renderer->SetSharedMaterial(material);
}

class DebugOverlayTest : public render_test::GlTest {
 protected:
  void SetUp() override {
    GlTest::SetUp();
    // A skip inside GlTest::SetUp returns from that function only, so the skip has to be checked
    // again before going on.
    if (IsSkipped()) return;
    // The overlay takes part in the world's frames only once it is added as a system. Without this
    // the GUI and the lines would not reach the picture.
    World::Get().AddSystem(&DebugOverlay::Get());
  }
  void TearDown() override {
    World::Get().RemoveSystem(&DebugOverlay::Get());
    GlTest::TearDown();
  }
  // The pixel at (x, y) from the top-left, as the GUI counts.
  static render_test::Rgb GuiPixel(const Image& frame, int x, int y) {
    // PixelAt counts rows from the bottom, so the GUI's row 0 is row kHeight - 1. Leaving out the
    // -1 would put every sample one row off.
    return PixelAt(frame, x, kHeight - 1 - y);
  }
};

TEST_F(DebugOverlayTest, ABoxIsDrawnAtItsTopLeftRectangleOverTheSceneAndOnlyInItsFrame) {
  MakeCamera(Vector3(0, 0, -10));
  // The quad fills the view one unit in front of the camera, so a box drawn with the scene's depth
  // could end up hidden behind it.
  MakeQuad(Vector3(0, 0, -9), 20.0f, Color(1, 0, 0));  // red all over, right before the camera
  DebugGui::Box(Rect{10, 20, 40, 30});
  // The expected red of 85 is the 30% of 255 that shows through, about 76, plus the fill's own
  // share of about 9, which is also what green and blue hold.
  const Image frame = Frame();
  // The box's dark fill, 70% opaque, over the red.
  EXPECT_TRUE(Near(GuiPixel(frame, 30, 35), 85, 9, 9)) << Describe(GuiPixel(frame, 30, 35));
  EXPECT_TRUE(Near(GuiPixel(frame, 12, 22), 85, 9, 9)) << Describe(GuiPixel(frame, 12, 22));
  EXPECT_TRUE(Near(GuiPixel(frame, 48, 48), 85, 9, 9)) << Describe(GuiPixel(frame, 48, 48));
  // The first four points lie two pixels outside the left, right, top and bottom edges of the box
  // (x 10..50, y 20..50), and the last is well below it.
  for (auto [x, y] : {std::pair{8, 35}, {52, 35}, {30, 18}, {30, 52}, {30, 100}}) {
    EXPECT_TRUE(Near(GuiPixel(frame, x, y), 255, 0, 0))
        << x << "," << y << " " << Describe(GuiPixel(frame, x, y));
  }
  // The second camera is the GUI's own. It drops out of the next frame, in which no control was
  // called.
  EXPECT_EQ(RenderSystem::Get().LastStats().cameras, 2);

  const Image next = Frame();  // nothing asked for this frame
  EXPECT_TRUE(Near(GuiPixel(next, 30, 35), 255, 0, 0)) << Describe(GuiPixel(next, 30, 35));
  EXPECT_EQ(RenderSystem::Get().LastStats().cameras, 1);
}

TEST_F(DebugOverlayTest, AButtonShowsItsLabelInWhite) {
  if (!Font::Default()) GTEST_SKIP() << "the default font is not installed";
  MakeCamera(Vector3(0, 0, -10));
  DebugGui::Button(Rect{20, 20, 100, 50}, "WWW");
  const Image frame = Frame();
  // Where the strokes of the letters fall depends on the font, so the test takes the brightest
  // green inside the button in place of one fixed pixel. The fill itself stays near 48.
  int brightest = 0;
  for (int y = 25; y < 65; ++y) {
    for (int x = 25; x < 115; ++x) brightest = std::max(brightest, GuiPixel(frame, x, y).g);
  }
  EXPECT_GT(brightest, 200);
  // Two pixels in from the corner there is fill and no text, as the label is centred.
  EXPECT_TRUE(Near(GuiPixel(frame, 22, 22), 48, 48, 55)) << Describe(GuiPixel(frame, 22, 22));
}

TEST_F(DebugOverlayTest, ALineIsDrawnByEveryCameraAndHiddenByWhatStandsInFront) {
  Camera* left = MakeCamera(Vector3(0, 0, -10), Rect{0, 0, 0.5f, 1});
  Camera* right = MakeCamera(Vector3(0, 0, -10), Rect{0.5f, 0, 0.5f, 1});
  MakeQuad(Vector3(-1.5f, 0, 0), 1.0f, Color(1, 1, 1));  // in front of the line's left part
  DebugLines::Draw(Vector3(-3, 0, 2), Vector3(3, 0, 2), Color(0, 1, 0));
  const Image frame = Frame();
  for (const Camera* camera : {left, right}) {
    const Vector3 middle = camera->WorldToScreenPoint(Vector3(0.5f, 0, 2));
    // Seen from z = -10, the ray to (-1.5, 0, 2) crosses the quad's plane z = 0 at x = -1.5 * 10 /
    // 12 = -1.25, within the quad's -2..-1. The ray to x = 0.5 crosses at about 0.42 and passes
    // beside it.
    const Vector3 hidden = camera->WorldToScreenPoint(Vector3(-1.5f, 0, 2));
    const Vector3 above = camera->WorldToScreenPoint(Vector3(0.5f, 1, 2));
    const auto at = [&](const Vector3& p) {
      return PixelAt(frame, static_cast<int>(p.x), static_cast<int>(p.y));
    };
    EXPECT_TRUE(Near(at(middle), 0, 255, 0)) << Describe(at(middle));
    EXPECT_TRUE(Near(at(hidden), 255, 255, 255)) << Describe(at(hidden));
    EXPECT_TRUE(Near(at(above), 0, 0, 51)) << Describe(at(above));
  }
  // The lines are drawn by the two scene cameras and bring no camera of their own.
  EXPECT_EQ(RenderSystem::Get().LastStats().cameras, 2);

  const Image next = Frame();  // a line of no duration lasts one frame
  const Vector3 middle = left->WorldToScreenPoint(Vector3(0.5f, 0, 2));
  EXPECT_TRUE(Near(PixelAt(next, static_cast<int>(middle.x), static_cast<int>(middle.y)), 0, 0, 51));
}

TEST_F(DebugOverlayTest, ALineLastsItsDurationInUnscaledTime) {
  MakeCamera(Vector3(0, 0, -10));
  Time::SetTimeScale(0.0f);  // a pause does not keep it
  DebugLines::DrawRay(Vector3(0, 0, 0), Vector3(1, 0, 0), Color(1, 0, 0), 0.5f);
  DebugLines::Draw(Vector3(0, 1, 0), Vector3(1, 1, 0), Color(1, 0, 0), 0.0f);
  Frames(1);
  // The line of no duration is gone after one frame. The end point tells that the one left is the
  // ray, whose second argument is a direction added to its start.
  ASSERT_EQ(DebugLines::Lines().size(), 1u);
  EXPECT_EQ(DebugLines::Lines()[0].to, Vector3(1, 0, 0));
  Seconds(0.4f);
  EXPECT_EQ(DebugLines::Lines().size(), 1u);
  // This makes 0.55 seconds in all, past the duration of 0.5, although the scaled time has stood
  // still.
  Seconds(0.15f);
  EXPECT_TRUE(DebugLines::Lines().empty());
  // The time scale is static state, so it is set back for the tests that follow.
  Time::SetTimeScale(1.0f);
}

TEST_F(DebugOverlayTest, ClearedLinesLeaveNothingBehindInTheStatistics) {
  MakeCamera(Vector3(0, 0, 10));  // the origin, where an empty box would lie, is behind it
  // The duration of 10 seconds keeps the line alive into the second frame, so its disappearance
  // there is down to Clear.
  DebugLines::Draw(Vector3(-1, 0, 20), Vector3(1, 0, 20), Color(1, 0, 0), 10.0f);
  Frames(1);
  EXPECT_EQ(RenderSystem::Get().LastStats().drawn, 1);
  DebugLines::Clear();
  Frames(1);
  EXPECT_EQ(RenderSystem::Get().LastStats().drawn, 0);
  // An empty mesh left in the scene would lie behind the camera and be counted as culled, so drawn
  // = 0 alone would not reveal it.
  EXPECT_EQ(RenderSystem::Get().LastStats().culled, 0);
}

TEST_F(DebugOverlayTest, LinesThroughInfinityAreNotTaken) {
  DebugLines::Draw(Vector3(0), Vector3(std::numeric_limits<float>::infinity(), 0, 0));
  // The first line has its bad value in the end point and this one in the start, so both ends are
  // checked. Neither gets as far as the list.
  DebugLines::Draw(Vector3(std::nanf(""), 0, 0), Vector3(0));
  EXPECT_TRUE(DebugLines::Lines().empty());
}

}  // namespace
