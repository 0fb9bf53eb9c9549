// A camera's colour grade and the facade atlas shader, drawn offscreen and read back.
#include <gtest/gtest.h>

#include <array>

#include "platform/render/camera.h"
#include "platform/render/color_grade.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "render_test_support.h"
#include "support/log_capture.h"

namespace {

using namespace engine;
using render_test::Describe;
using render_test::Near;
using render_test::PixelAt;

// A strip of n tiles of n x n whose entry for (r, g, b) is `look(r, g, b)`.
template <typename Look>
std::shared_ptr<Texture> Strip(int n, Look look) {
  // The pixel for (r, g, b) lies at x = b * n + r, y = g: blue picks the tile, red the column
  // inside it, green the row. The loops append in that same order, row by row, so rgba needs no
  // index arithmetic. With n = 8 the entry (1, 2, 3) sits at x = 25, y = 2. Changing the loop
  // order would scramble the table.
  Image image;
  image.width = n * n;
  image.height = n;
  for (int g = 0; g < n; ++g) {
    for (int b = 0; b < n; ++b) {
      for (int r = 0; r < n; ++r) {
        // Spreads the indexes 0..n-1 over 0..255 with integer division, so n = 4 gives 0, 85, 170,
        // 255 and n = 8 gives 0, 36, 72, 109 and so on up to 255. n must be at least 2, as n = 1
        // would divide by zero.
        const auto level = [n](int v) { return static_cast<uint8_t>(v * 255 / (n - 1)); };
        const std::array<uint8_t, 3> out = look(level(r), level(g), level(b));
        image.rgba.insert(image.rgba.end(), {out[0], out[1], out[2], 255});
      }
    }
  }
  return std::make_shared<Texture>(std::move(image));
}

// Pure red (255, 0, 0) is looked up as (0, 0, 255). Full and zero channels fall exactly on table
// entries, so tests with such colours do not depend on interpolation.
std::shared_ptr<Texture> RedBlueSwapped() {
  return Strip(8, [](uint8_t r, uint8_t g, uint8_t b) { return std::array<uint8_t, 3>{b, g, r}; });
}

// The rect is given in fractions of the frame, so {0.5, 0, 0.5, 1} is its right half. The black
// background keeps whatever a quad does not cover apart from the red and white the tests look for.
Camera* MakeCamera(const Vector3& position, Rect rect = {0, 0, 1, 1}) {
  GameObject* object = GameObject::Create("Camera");
  object->transform().SetPosition(position);
  auto* camera = object->AddComponent<Camera>();
  camera->clearFlags = CameraClearFlags::SolidColor;
  camera->backgroundColor = Color(0, 0, 0, 1);
  camera->rect = rect;
  return camera;
}

// The uvs go with the vertices in the order bottom-left, top-left, top-right, bottom-right, and
// there must be four of them. The quad lies in the xy plane and is centred on the position.
MeshRenderer* MakeQuad(const Vector3& position, float size, std::shared_ptr<Material> material,
                       std::vector<Vector2> uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}}) {
  GameObject* object = GameObject::Create("Quad");
  object->transform().SetPosition(position);
  auto mesh = std::make_shared<Mesh>();
  const float h = size / 2;
  mesh->SetVertices({{-h, -h, 0}, {-h, h, 0}, {h, h, 0}, {h, -h, 0}});
  // The normals point towards -z, where the cameras of these tests stand (z = -10).
  mesh->SetNormals(std::vector<Vector3>(4, Vector3(0, 0, -1)));
  mesh->SetUvs(std::move(uvs));
  mesh->SetTriangles({0, 1, 2, 0, 2, 3});
  mesh->RecalculateBounds();
  object->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
  auto* renderer = object->AddComponent<MeshRenderer>();
  renderer->SetSharedMaterial(std::move(material));
  return renderer;
}

// An unlit material shows its colour without any light in the scene, so a pixel read back can be
// compared with the colour directly.
std::shared_ptr<Material> Unlit(const Color& color) {
  auto material = std::make_shared<Material>("Unlit");
  material->SetMainColor(color);
  return material;
}

class ColorGradeTest : public render_test::GlTest {};

// The graded camera sees red as blue, its sky included; a camera without a grade beside it
// draws the same scene as it is.
TEST_F(ColorGradeTest, AGradedCameraLooksEveryColourUpAndOthersDrawThemAsTheyAre) {
  auto sky = std::make_shared<Material>("Skybox");
  // With the three sky colours equal, the sky is red in whatever direction a pixel looks, and the
  // sample below need not care about the horizon.
  for (const char* name : {"_SkyColor", "_HorizonColor", "_GroundColor"}) sky->SetColor(name, Color(1, 0, 0));
  RenderSettings::Current().skybox = sky;
  // Both cameras stand at the same place and differ in their half of the frame and in the grade,
  // so a difference between the halves comes from the grade.
  Camera* graded = MakeCamera(Vector3(0, 0, -10), Rect{0, 0, 0.5f, 1});
  graded->clearFlags = CameraClearFlags::Skybox;
  graded->gameObject().AddComponent<ColorGrade>()->lut = RedBlueSwapped();
  Camera* plain = MakeCamera(Vector3(0, 0, -10), Rect{0.5f, 0, 0.5f, 1});
  plain->clearFlags = CameraClearFlags::Skybox;
  MakeQuad(Vector3(0, 0, 0), 2, Unlit(Color(1, 0, 0)));
  const Image frame = Frame();
  // A quarter and three quarters of the width are the middles of the two viewports, where the quad
  // at the origin appears.
  const auto gradedQuad = PixelAt(frame, kWidth / 4, kHeight / 2), plainQuad = PixelAt(frame, 3 * kWidth / 4, kHeight / 2);
  EXPECT_TRUE(Near(gradedQuad, 0, 0, 255)) << Describe(gradedQuad);
  EXPECT_TRUE(Near(plainQuad, 255, 0, 0)) << Describe(plainQuad);
  // Two pixels in from the outer top corners, well clear of the quad, so the sky shows there.
  const auto gradedSky = PixelAt(frame, 2, kHeight - 2), plainSky = PixelAt(frame, kWidth - 2, kHeight - 2);
  EXPECT_TRUE(Near(gradedSky, 0, 0, 255)) << Describe(gradedSky);
  EXPECT_TRUE(Near(plainSky, 255, 0, 0)) << Describe(plainSky);

  // Switched off, the grade no longer applies.
  graded->gameObject().GetComponent<ColorGrade>()->SetEnabled(false);
  const auto off = PixelAt(Frame(), kWidth / 4, kHeight / 2);
  EXPECT_TRUE(Near(off, 255, 0, 0)) << Describe(off);
}

// Colours between the table's entries are blended from their neighbours.
TEST_F(ColorGradeTest, ColoursBetweenEntriesAreInterpolated) {
  Camera* camera = MakeCamera(Vector3(0, 0, -10));
  camera->gameObject().AddComponent<ColorGrade>()->lut =
      Strip(4, [](uint8_t r, uint8_t g, uint8_t b) { return std::array<uint8_t, 3>{uint8_t(255 - r), g, b}; });
  // Grey 0.5 is about 127.5, halfway between the entries 85 and 170 of a table with n = 4. The
  // inverted red blends 170 and 85 back to 127.5, as do green and blue. Taking the nearest entry
  // would give 85 or 170, far outside the tolerance of 6.
  MakeQuad(Vector3(0, 0, 0), 4, Unlit(Color(0.5f, 0.5f, 0.5f)));
  const auto mid = PixelAt(Frame(), kWidth / 2, kHeight / 2);
  EXPECT_TRUE(Near(mid, 128, 128, 128, 6)) << Describe(mid);
}

struct BadTable {
  const char* name;
  int width, height;
};

class ColorGradeBadTableTest : public ColorGradeTest, public ::testing::WithParamInterface<BadTable> {};

// A table that is no strip of n tiles of n x n is logged once and the camera draws ungraded.
TEST_P(ColorGradeBadTableTest, IsLoggedOnceAndLeftOut) {
  Image image;
  image.width = GetParam().width;
  image.height = GetParam().height;
  // The table is filled with zeros, so applying it by mistake would not leave the quad red.
  image.rgba.assign(static_cast<size_t>(image.width) * image.height * 4, 0);
  auto lut = std::make_shared<Texture>(std::move(image));
  EXPECT_EQ(ColorGrade::LutSize(*lut), 0);
  testing_support::LogCapture log;
  Camera* camera = MakeCamera(Vector3(0, 0, -10));
  camera->gameObject().AddComponent<ColorGrade>()->lut = lut;
  MakeQuad(Vector3(0, 0, 0), 4, Unlit(Color(1, 0, 0)));
  // Two frames are drawn before the log is counted: an error logged per frame would show up as 2.
  Frame();
  const auto seen = PixelAt(Frame(), kWidth / 2, kHeight / 2);
  EXPECT_TRUE(Near(seen, 255, 0, 0)) << Describe(seen);
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no strip of N tiles"));
}

// Square would need a width of 256 for its height of 16, and WrongWidth misses that by six. OneRow
// fits the n * n by n rule with n = 1 but is still refused, and TooBig has the right shape for n =
// 65, so its size alone rules it out.
INSTANTIATE_TEST_SUITE_P(Shapes, ColorGradeBadTableTest,
                         ::testing::Values(BadTable{"Square", 16, 16}, BadTable{"OneRow", 1, 1},
                                           BadTable{"WrongWidth", 250, 16}, BadTable{"TooBig", 65 * 65, 65}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ColorGradeSizeTest, AStripOfNTilesHasSizeN) {
  EXPECT_EQ(ColorGrade::LutSize(*RedBlueSwapped()), 8);
  EXPECT_EQ(ColorGrade::LutSize(*Strip(2, [](uint8_t r, uint8_t g, uint8_t b) {
              return std::array<uint8_t, 3>{r, g, b};
            })),
            2);
}

// An atlas of two tiles side by side, red then white.
std::shared_ptr<Material> TwoTileFacade(float glow) {
  Image image;
  image.width = 8;
  image.height = 4;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x)
      image.rgba.insert(image.rgba.end(), {255, uint8_t(x < 4 ? 0 : 255), uint8_t(x < 4 ? 0 : 255), 255});
  auto texture = std::make_shared<Texture>(std::move(image));
  // Point filtering keeps red and white from blending at the border between the tiles.
  texture->SetFilter(TextureFilter::Point);
  auto material = std::make_shared<Material>("Facade");
  material->SetMainTexture(texture);
  material->SetFloat("_Columns", 2);
  material->SetFloat("_Rows", 1);
  material->SetFloat("_Glow", glow);
  return material;
}

// The uv's whole part over 256 picks the tile, whatever the tile repeats inside it.
TEST_F(ColorGradeTest, FacadeQuadsShowTheTileTheirUvsName) {
  // No light is created here, so full white ambient is what lets the texture's colours come
  // through undimmed.
  RenderSettings::Current().ambientLight = Color::White();
  Camera* camera = MakeCamera(Vector3(0, 0, -10));
  MakeQuad(Vector3(-2.5f, 0, 0), 2, TwoTileFacade(0), {{0, 0}, {0, 3}, {3, 3}, {3, 0}});
  // The u values 256..259 have 256 / 256 = 1 as their tile, the white one, and repeat it three
  // times. The quad before it runs over 0..3 and stays on tile 0.
  MakeQuad(Vector3(2.5f, 0, 0), 2, TwoTileFacade(0), {{256, 0}, {256, 3}, {259, 3}, {259, 0}});
  const Image frame = Frame();
  // The sampled point has u = 1.5 and v = (0.3 + 1) / 2 * 3 = 1.95, inside a repeat beyond the
  // first. A shader that took the repeats for tiles would fail here.
  const Vector3 left = camera->WorldToScreenPoint(Vector3(-2.5f, 0.3f, 0));
  const Vector3 right = camera->WorldToScreenPoint(Vector3(2.5f, 0.3f, 0));
  const auto first = PixelAt(frame, int(left.x), int(left.y)), second = PixelAt(frame, int(right.x), int(right.y));
  EXPECT_TRUE(Near(first, 255, 0, 0)) << Describe(first);
  EXPECT_TRUE(Near(second, 255, 255, 255)) << Describe(second);
}

// In the dark, a glowing facade keeps its bright texels' own colour; one that does not glow goes
// black with the light.
TEST_F(ColorGradeTest, GlowingFacadesShineWithoutLight) {
  RenderSettings::Current().ambientLight = Color::Black();
  Camera* camera = MakeCamera(Vector3(0, 0, -10));
  // Both quads show the white tile once and differ in _Glow alone, so the black ambient separates
  // the glowing one from the other.
  MakeQuad(Vector3(-2.5f, 0, 0), 2, TwoTileFacade(1), {{256, 0}, {256, 1}, {257, 1}, {257, 0}});
  MakeQuad(Vector3(2.5f, 0, 0), 2, TwoTileFacade(0), {{256, 0}, {256, 1}, {257, 1}, {257, 0}});
  const Image frame = Frame();
  const Vector3 left = camera->WorldToScreenPoint(Vector3(-2.5f, 0, 0));
  const Vector3 right = camera->WorldToScreenPoint(Vector3(2.5f, 0, 0));
  const auto glowing = PixelAt(frame, int(left.x), int(left.y)), dark = PixelAt(frame, int(right.x), int(right.y));
  EXPECT_TRUE(Near(glowing, 255, 255, 255)) << Describe(glowing);
  EXPECT_TRUE(Near(dark, 0, 0, 0)) << Describe(dark);
}

}  // namespace
