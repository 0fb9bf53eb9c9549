// Draws small known scenes offscreen and checks pixels at the places the cameras say.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "render_test_support.h"
#include "support/log_capture.h"

namespace {

using namespace engine;
using render_test::Describe;
using render_test::Near;
using render_test::PixelAt;

// Sets up tiny scenes with flat colours, renders a frame and reads back single pixels, so that
// each expected colour can be worked out by hand. World points are projected through the camera to
// find the pixel to read, which ties the drawing to the camera's own mathematics. Changes to
// objects, materials or settings show up only in the next rendered frame, as do visibility flags
// and draw counts. Colours are compared with a tolerance, since blending and rounding may shift
// them slightly.
std::shared_ptr<Texture> SolidTexture(int size, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
  Image image;
  image.width = image.height = size;
  for (int i = 0; i < size * size; ++i) image.rgba.insert(image.rgba.end(), {r, g, b, a});
  return std::make_shared<Texture>(std::move(image));
}

// The default background's blue of 0.2 comes out as 0.2 * 255 = 51, so (0, 0, 51) in the tests
// means that nothing was drawn there. The camera is left unrotated and looks along +z.
Camera* MakeCamera(const Vector3& position, Color background = Color(0, 0, 0.2f, 1)) {
  GameObject* object = GameObject::Create("Camera");
  object->transform().SetPosition(position);
  auto* camera = object->AddComponent<Camera>();
  camera->clearFlags = CameraClearFlags::SolidColor;
  camera->backgroundColor = background;
  return camera;
}

// The unit cube is scaled, so its front face lies half the scale nearer the camera: at z = 0 with
// scale 2 the face is at z = -1, the point the tests look at. Each cube gets a material of its
// own, so changing one leaves the others alone.
MeshRenderer* MakeCube(const Vector3& position, const Color& color, float scale = 2.0f,
                       const char* shader = "Lit") {
  GameObject* object = GameObject::Create("Cube");
  object->transform().SetPosition(position);
  object->transform().SetLocalScale(Vector3(scale));
  object->AddComponent<MeshFilter>()->SetSharedMesh(PrimitiveMesh(PrimitiveType::Cube));
  auto* renderer = object->AddComponent<MeshRenderer>();
  auto material = std::make_shared<Material>(shader);
  material->SetMainColor(color);
  renderer->SetSharedMaterial(material);
  return renderer;
}

// The pixel a camera shows a world point at.
render_test::Rgb Seen(const Image& frame, const Camera& camera, const Vector3& world) {
  const Vector3 screen = camera.WorldToScreenPoint(world);
  // Screen points and frame rows both count upwards from the bottom, so y needs no flip; the cast
  // picks the pixel that contains the point.
  return PixelAt(frame, static_cast<int>(screen.x), static_cast<int>(screen.y));
}

class RenderSceneTest : public render_test::GlTest {};

TEST_F(RenderSceneTest, LitCubeSpriteAndTextShowWhereTheCameraProjectsThem) {
  // With no ambient light the sun alone colours the cube, which lets the last frame of this test
  // expect pure black.
  RenderSettings::Current().ambientLight = Color::Black();
  Camera* camera = MakeCamera(Vector3(0, 0, -10));
  GameObject* sun = GameObject::Create("Sun");
  sun->AddComponent<Light>();  // shines along +z, onto the faces looking at the camera
  MakeCube(Vector3(-2.5f, 0, 0), Color(1, 0, 0));

  GameObject* spriteObject = GameObject::Create("Sprite");
  spriteObject->transform().SetPosition(Vector3(2.5f, 1, 0));
  auto* sprite = spriteObject->AddComponent<SpriteRenderer>();
  // 8 pixels at 8 pixels per unit make a sprite 1 unit wide, centred on its object.
  sprite->sprite =
      std::make_shared<Sprite>(SolidTexture(8, 0, 255, 0), Rect{0, 0, 8, 8}, Vector2(0.5f), 8.0f, "Green");

  GameObject* textObject = GameObject::Create("Text");
  textObject->transform().SetPosition(Vector3(0, -2.5f, 0));
  auto* text = textObject->AddComponent<TextMesh>();
  text->text = "WWW";
  text->anchor = TextAnchor::MiddleCenter;
  text->color = Color(1, 1, 0);

  const Image frame = Frame();
  ASSERT_EQ(frame.width, kWidth);
  const auto cube = Seen(frame, *camera, Vector3(-2.5f, 0, -1));
  EXPECT_TRUE(Near(cube, 255, 0, 0)) << "lit front face " << Describe(cube);
  const auto green = Seen(frame, *camera, Vector3(2.5f, 1, 0));
  EXPECT_TRUE(Near(green, 0, 255, 0)) << "sprite " << Describe(green);
  EXPECT_TRUE(Near(PixelAt(frame, 2, kHeight - 3), 0, 0, 51)) << "background";

  // The text covers part of its box and nothing outside it.
  const Bounds box = text->WorldBounds();
  // The camera is not rotated, so the box's lowest and highest corners also bound it on screen.
  const Vector3 low = camera->WorldToScreenPoint(box.Min()), high = camera->WorldToScreenPoint(box.Max());
  int inside = 0, outside = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const auto p = PixelAt(frame, x, y);
      // Only strongly yellow pixels count; soft glyph edges mixed with the background are skipped.
      if (!(p.r > 180 && p.g > 180 && p.b < 90)) continue;
      // One pixel of slack on each side allows for rounding at the edge of the box.
      const bool in = x >= low.x - 1 && x <= high.x + 1 && y >= low.y - 1 && y <= high.y + 1;
      ++(in ? inside : outside);
    }
  }
  EXPECT_GT(inside, 30);
  EXPECT_EQ(outside, 0);
  // The cube, the sprite and the text count as one drawn item each.
  EXPECT_EQ(RenderSystem::Get().LastStats().drawn, 3);
  EXPECT_TRUE(text->IsVisible());

  // Without the light only the (black) ambient remains on the cube.
  sun->SetActive(false);
  const Image dark = Frame();
  EXPECT_TRUE(Near(Seen(dark, *camera, Vector3(-2.5f, 0, -1)), 0, 0, 0))
      << Describe(Seen(dark, *camera, Vector3(-2.5f, 0, -1)));
}

TEST_F(RenderSceneTest, CamerasDrawInDepthOrderIntoViewportsThatMayLeaveTheScreen) {
  Camera* back = MakeCamera(Vector3(0, 0, -10), Color(1, 0, 0, 1));
  // The lowest depth draws first, so this camera fills the whole screen and the later ones paint
  // over parts of it.
  back->depth = -1;
  Camera* right = MakeCamera(Vector3(0, 0, -10), Color(0, 1, 0, 1));
  right->rect = Rect{0.5f, 0, 0.5f, 1};
  right->depth = 1;
  // Half of this one lies left of the screen: it covers the left quarter only.
  Camera* sliding = MakeCamera(Vector3(0, 0, -10), Color(0, 0, 1, 1));
  // On a 160-wide screen this spans x = -40 to 40, of which 0 to 40 is visible. Pixel 10 is
  // therefore blue, 60 shows the red camera beneath, and 120 lies in the right-hand half that
  // starts at 80.
  sliding->rect = Rect{-0.25f, 0, 0.5f, 1};
  sliding->depth = 2;

  const Image frame = Frame();
  EXPECT_TRUE(Near(PixelAt(frame, 10, 60), 0, 0, 255)) << Describe(PixelAt(frame, 10, 60));
  EXPECT_TRUE(Near(PixelAt(frame, 60, 60), 255, 0, 0)) << Describe(PixelAt(frame, 60, 60));
  EXPECT_TRUE(Near(PixelAt(frame, 120, 60), 0, 255, 0)) << Describe(PixelAt(frame, 120, 60));
  EXPECT_EQ(RenderSystem::Get().LastStats().cameras, 3);

  // A disabled camera draws nothing; depth-only clearing keeps the colour below.
  right->SetEnabled(false);
  // With its colour no longer cleared, the sliding camera has nothing to paint, so the red
  // underneath shows at pixel 10.
  sliding->clearFlags = CameraClearFlags::DepthOnly;
  const Image after = Frame();
  EXPECT_TRUE(Near(PixelAt(after, 10, 60), 255, 0, 0));
  EXPECT_TRUE(Near(PixelAt(after, 120, 60), 255, 0, 0));
}

TEST_F(RenderSceneTest, CullingMaskAndLayerDistancesLeaveRenderersOut) {
  RenderSettings::Current().ambientLight = Color::White();
  Camera* camera = MakeCamera(Vector3(0, 0, -10));
  MeshRenderer* near = MakeCube(Vector3(-2.5f, 0, 0), Color(1, 0, 0), 2.0f, "Unlit");
  // Scale 6 puts the front face at z = 20 - 3 = 17, which is where the pixel checks look.
  MeshRenderer* far = MakeCube(Vector3(2.5f, 0, 20), Color(0, 1, 0), 6.0f, "Unlit");
  far->gameObject().SetLayer(8);

  Image frame = Frame();
  EXPECT_TRUE(Near(Seen(frame, *camera, Vector3(-2.5f, 0, -1)), 255, 0, 0));
  EXPECT_TRUE(Near(Seen(frame, *camera, Vector3(2.5f, 0, 17)), 0, 255, 0));

  // Clears bit 8 and keeps the other layers, so the near cube on layer 0 stays in view.
  camera->cullingMask = ~(1u << 8);
  frame = Frame();
  EXPECT_TRUE(Near(Seen(frame, *camera, Vector3(2.5f, 0, 17)), 0, 0, 51)) << "layer 8 masked out";
  EXPECT_EQ(RenderSystem::Get().LastStats().culled, 1);
  EXPECT_FALSE(far->IsVisible());

  // The mask is opened again so that distance is the only thing left that can hide the far cube.
  camera->cullingMask = 0xFFFFFFFFu;
  camera->layerCullDistances[8] = 15.0f;  // the far cube's nearest face is 24 away
  // The near cube's front face is 9 units away, well inside this limit, so it must stay drawn
  // while the other vanishes.
  camera->layerCullDistances[0] = 50.0f;
  frame = Frame();
  EXPECT_TRUE(Near(Seen(frame, *camera, Vector3(2.5f, 0, 17)), 0, 0, 51)) << "beyond its layer's distance";
  EXPECT_TRUE(Near(Seen(frame, *camera, Vector3(-2.5f, 0, -1)), 255, 0, 0));
  EXPECT_TRUE(near->IsVisible());

  // Behind the camera is outside the frustum.
  near->transform().SetPosition(Vector3(0, 0, -20));
  // Visibility is decided while drawing, so a frame has to run before the flag can reflect the
  // move.
  Frame();
  EXPECT_FALSE(near->IsVisible());
}

TEST_F(RenderSceneTest, TransparentRenderersDrawBackToFrontAndBySortingOrder) {
  Camera* camera = MakeCamera(Vector3(0, 0, -10));
  // The quads share size and shader and differ in position, colour and order, so the blend result
  // reveals which was drawn last.
  auto quad = [&](const Vector3& position, const Color& color, int order) {
    GameObject* object = GameObject::Create("Quad");
    object->transform().SetPosition(position);
    object->transform().SetLocalScale(Vector3(4));
    object->AddComponent<MeshFilter>()->SetSharedMesh(PrimitiveMesh(PrimitiveType::Quad));
    auto* renderer = object->AddComponent<MeshRenderer>();
    auto material = std::make_shared<Material>("Transparent");
    material->SetMainColor(color);
    renderer->SetSharedMaterial(material);
    renderer->sortingOrder = order;
    return renderer;
  };
  // The nearer quad is drawn last and covers most of the farther one.
  quad(Vector3(0, 0, 2), Color(1, 0, 0, 0.8f), 0);
  MeshRenderer* front = quad(Vector3(0, 0, 0), Color(0, 1, 0, 0.8f), 0);
  Image frame = Frame();
  auto p = Seen(frame, *camera, Vector3(0, 0, 0));
  // Drawn last at alpha 0.8, green reaches 0.8 * 255 = 204, while the red beneath keeps a fifth of
  // its 204, about 41.
  EXPECT_GT(p.g, 150) << Describe(p);
  EXPECT_LT(p.r, 80) << Describe(p);

  // A lower sorting order draws first whatever the distance.
  front->sortingOrder = -1;
  frame = Frame();
  p = Seen(frame, *camera, Vector3(0, 0, 0));
  // The farther quad now blends over the nearer one. That needs transparent draws not to write
  // depth, or the quad behind would be rejected by the depth test.
  EXPECT_GT(p.r, 150) << Describe(p);
}

TEST_F(RenderSceneTest, DynamicMeshIsUploadedAgainWhenItChangesAndBadIndicesDrawNothing) {
  RenderSettings::Current().ambientLight = Color::White();
  Camera* camera = MakeCamera(Vector3(0, 0, -10));
  GameObject* object = GameObject::Create("Strip");
  // The filter was given no mesh, so this call supplies one that belongs to it and can be edited
  // in place.
  auto mesh = object->AddComponent<MeshFilter>()->Mesh();
  mesh->MarkDynamic();
  auto* renderer = object->AddComponent<MeshRenderer>();
  renderer->SetSharedMaterial(std::make_shared<Material>("VertexColor"));
  // Rebuilds the mesh as a square 2 units wide around x. The vertex and index counts are the same
  // on every call, so a renderer that compared sizes alone would miss the change.
  auto square = [&](float x) {
    mesh->Clear();
    mesh->SetVertices({{x - 1, -1, 0}, {x - 1, 1, 0}, {x + 1, 1, 0}, {x + 1, -1, 0}});
    // The VertexColor shader takes its colour from this array, and Clear has emptied the previous
    // one.
    mesh->SetColors(std::vector<Color>(4, Color(1, 1, 1, 1)));
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
  };
  square(-2);
  Image frame = Frame();
  EXPECT_TRUE(Near(Seen(frame, *camera, Vector3(-2, 0, 0)), 255, 255, 255));
  square(2);
  frame = Frame();
  // The old place must be empty as well; a stale buffer would still show the square here.
  EXPECT_TRUE(Near(Seen(frame, *camera, Vector3(-2, 0, 0)), 0, 0, 51));
  EXPECT_TRUE(Near(Seen(frame, *camera, Vector3(2, 0, 0)), 255, 255, 255));

  // Huge hand-set bounds keep it drawn wherever it is.
  mesh->SetBounds(Bounds{Vector3(0.0f), Vector3(50000.0f)});
  object->transform().SetPosition(Vector3(0, 0, 0));
  // The complaint about the index is logged while drawing, so the capture has to start before the
  // next frame.
  testing_support::LogCapture log;
  // The huge bounds keep the object inside the view, so an empty picture can only come from the
  // bad index and not from culling.
  mesh->SetTriangles({0, 1, 7});
  frame = Frame();
  EXPECT_TRUE(Near(Seen(frame, *camera, Vector3(2, 0, 0)), 0, 0, 51));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "index 7 outside 4 vertices"));
}

TEST_F(RenderSceneTest, SkyAndFogFollowTheSceneSettings) {
  auto sky = std::make_shared<Material>("Skybox");
  sky->SetColor("_SkyColor", Color(0, 0, 1));
  sky->SetColor("_HorizonColor", Color(1, 1, 1));
  sky->SetColor("_GroundColor", Color(0, 1, 0));
  RenderSettings::Current().skybox = sky;
  Camera* camera = MakeCamera(Vector3(0, 0, -10));
  camera->clearFlags = CameraClearFlags::Skybox;
  // The wide angle makes the top and bottom rows look 60 degrees up and down, far enough from the
  // horizon for its white to fade.
  camera->fieldOfView = 120;
  Image frame = Frame();
  const auto top = PixelAt(frame, kWidth / 2, kHeight - 1), bottom = PixelAt(frame, kWidth / 2, 0);
  EXPECT_GT(top.b, 200) << Describe(top);
  // The horizon's white has full red and the sky colour none, so low red proves the blend towards
  // the sky; low blue at the bottom proves the same for the ground.
  EXPECT_LT(top.r, 140) << Describe(top);
  EXPECT_GT(bottom.g, 200) << Describe(bottom);
  EXPECT_LT(bottom.b, 140) << Describe(bottom);

  // Thick fog turns a far unlit cube into the fog's colour; without fog it keeps its own.
  RenderSettings::Current().skybox.reset();
  camera->clearFlags = CameraClearFlags::SolidColor;
  camera->fieldOfView = 60;
  MakeCube(Vector3(0, 0, 40), Color(1, 0, 0), 10.0f, "Unlit");
  RenderSettings::Current().fog = true;
  RenderSettings::Current().fogMode = FogMode::Linear;
  RenderSettings::Current().fogColor = Color(1, 1, 1);
  RenderSettings::Current().fogStartDistance = 0;
  // The cube's face at z = 35 is 45 units from the camera, beyond the end distance of 20, so
  // nothing of its own colour may remain.
  RenderSettings::Current().fogEndDistance = 20;
  frame = Frame();
  EXPECT_TRUE(Near(Seen(frame, *camera, Vector3(0, 0, 35)), 255, 255, 255))
      << Describe(Seen(frame, *camera, Vector3(0, 0, 35)));
  RenderSettings::Current().fog = false;
  frame = Frame();
  EXPECT_TRUE(Near(Seen(frame, *camera, Vector3(0, 0, 35)), 255, 0, 0));
}

// Each fog mode thins a red face 45 units away towards the white fog by its own law:
// linear over 0..90 to half, e^-(0.03 d) and e^-(0.03 d)^2 to about a quarter and a sixth.
TEST_F(RenderSceneTest, EachFogModeFadesByItsOwnLaw) {
  struct Case {
    FogMode mode;
    float factor;  // how much of the face's own colour is left
  };
  const Case cases[] = {{FogMode::Linear, 0.5f},
                        {FogMode::Exponential, std::exp(-1.35f)},
                        {FogMode::ExponentialSquared, std::exp(-1.35f * 1.35f)}};
  Camera* camera = MakeCamera(Vector3(0, 0, -10));
  MakeCube(Vector3(0, 0, 40), Color(1, 0, 0), 10.0f, "Unlit");
  // A reference to the shared settings: changing the mode inside the loop takes effect in the next
  // frame.
  RenderSettings& settings = RenderSettings::Current();
  settings.fog = true;
  settings.fogColor = Color(1, 1, 1);
  settings.fogStartDistance = 0;
  settings.fogEndDistance = 90;
  settings.fogDensity = 0.03f;
  for (const Case& c : cases) {
    settings.fogMode = c.mode;
    const auto seen = Seen(Frame(), *camera, Vector3(0, 0, 35));
    // Red is 255 in both the face and the white fog, so only green and blue tell the modes apart:
    // 128 for linear, 189 for exponential and 214 for squared.
    const int fogged = static_cast<int>(std::lround(255.0f * (1.0f - c.factor)));
    EXPECT_TRUE(Near(seen, 255, fogged, fogged, 4)) << static_cast<int>(c.mode) << " " << Describe(seen);
  }
}

// A sky's panorama, when it has one, replaces its three colours; taken away, they come back.
TEST_F(RenderSceneTest, ASkyDrawsItsPanoramaOrElseItsColours) {
  auto sky = std::make_shared<Material>("Skybox");
  // One colour for all three parts makes the fallback sky plain blue in any direction, clearly
  // different from the green panorama.
  for (const char* name : {"_SkyColor", "_HorizonColor", "_GroundColor"}) sky->SetColor(name, Color(0, 0, 1));
  RenderSettings::Current().skybox = sky;
  Camera* camera = MakeCamera(Vector3(0, 0, -10));
  camera->clearFlags = CameraClearFlags::Skybox;
  sky->SetMainTexture(SolidTexture(8, 0, 255, 0));
  EXPECT_TRUE(Near(PixelAt(Frame(), kWidth / 2, kHeight / 2), 0, 255, 0));
  sky->SetMainTexture(nullptr);
  EXPECT_TRUE(Near(PixelAt(Frame(), kWidth / 2, kHeight / 2), 0, 0, 255));
}

// A plain material draws its colour alone; given a texture later, it draws the texture too.
TEST_F(RenderSceneTest, APlainMaterialGivenATextureDrawsIt) {
  Camera* camera = MakeCamera(Vector3(0, 0, -10));
  MeshRenderer* cube = MakeCube(Vector3(0.0f), Color(1, 1, 0), 2.0f, "Unlit");
  EXPECT_TRUE(Near(Seen(Frame(), *camera, Vector3(0, 0, -1)), 255, 255, 0));
  // This edits the material the cube already uses, so the renderer must notice the texture without
  // being given a new material.
  cube->SharedMaterial()->SetMainTexture(SolidTexture(4, 0, 255, 255));
  const auto textured = Seen(Frame(), *camera, Vector3(0, 0, -1));
  // Texture and main colour multiply: yellow (1, 1, 0) times cyan (0, 1, 1) leaves green.
  EXPECT_TRUE(Near(textured, 0, 255, 0)) << Describe(textured);
}

// The sky fills only what the opaque items leave, and shows through the transparent ones.
TEST_F(RenderSceneTest, SkyLiesBehindOpaqueItemsAndUnderTransparentOnes) {
  auto sky = std::make_shared<Material>("Skybox");
  for (const char* name : {"_SkyColor", "_HorizonColor", "_GroundColor"}) sky->SetColor(name, Color(0, 0, 1));
  RenderSettings::Current().skybox = sky;
  // The black background differs from the blue sky, so a sky that was not drawn would be noticed.
  Camera* camera = MakeCamera(Vector3(0, 0, -10), Color(0, 0, 0, 1));
  camera->clearFlags = CameraClearFlags::Skybox;
  MakeCube(Vector3(-2.5f, 0, 0), Color(1, 0, 0), 2.0f, "Unlit");
  MakeCube(Vector3(2.5f, 0, 0), Color(1, 0, 0, 0.5f), 2.0f, "Transparent");
  const Image frame = Frame();
  EXPECT_TRUE(Near(Seen(frame, *camera, Vector3(-2.5f, 0, -1)), 255, 0, 0))
      << Describe(Seen(frame, *camera, Vector3(-2.5f, 0, -1)));
  // Half red over the blue sky gives 128 and 128. A back face blended in as well would give about
  // 191 red and 64 blue, so this also shows that one layer is drawn.
  EXPECT_TRUE(Near(Seen(frame, *camera, Vector3(2.5f, 0, -1)), 128, 0, 128))
      << Describe(Seen(frame, *camera, Vector3(2.5f, 0, -1)));
  EXPECT_TRUE(Near(PixelAt(frame, 1, 1), 0, 0, 255)) << Describe(PixelAt(frame, 1, 1));
}

TEST_F(RenderSceneTest, OrthographicCameraShowsItsSizeAcrossTheScreenHeight) {
  Camera* camera = MakeCamera(Vector3(0, 0, -10));
  camera->orthographic = true;
  camera->orthographicSize = 3;  // 6 units from bottom to top
  GameObject* object = GameObject::Create("Marker");
  object->transform().SetPosition(Vector3(0, 2.5f, 0));
  auto* sprite = object->AddComponent<SpriteRenderer>();
  // 4 pixels at 4 per unit make a 1-unit square, covering y = 2 to 3 and so touching the top edge
  // of the view.
  sprite->sprite = std::make_shared<Sprite>(SolidTexture(4, 255, 255, 255), Rect{0, 0, 4, 4}, Vector2(0.5f),
                                            4.0f, "White");
  const Image frame = Frame();
  // y = 2.5 lies at (2.5 + 3) / 6 of the height.
  const int row = static_cast<int>(std::lround(kHeight * 5.5f / 6.0f));
  // With a height of 120 the row is 120 * 5.5 / 6 = 110, the middle of the marker.
  EXPECT_TRUE(Near(PixelAt(frame, kWidth / 2, row), 255, 255, 255));
  EXPECT_TRUE(Near(PixelAt(frame, kWidth / 2, kHeight / 2), 0, 0, 51));
}

TEST_F(RenderSceneTest, MaterialPropertiesChangeTheDrawnColour) {
  Camera* camera = MakeCamera(Vector3(0, 0, -10));
  GameObject* object = GameObject::Create("Card");
  auto* sprite = object->AddComponent<SpriteRenderer>();
  sprite->sprite =
      std::make_shared<Sprite>(SolidTexture(4, 255, 0, 0), Rect{0, 0, 4, 4}, Vector2(0.5f), 2.0f, "Red");
  EXPECT_TRUE(Near(Seen(Frame(), *camera, Vector3(0.0f)), 255, 0, 0));
  sprite->Material()->SetFloat("_GrayscaleFactor", 1.0f);
  const auto grey = Seen(Frame(), *camera, Vector3(0.0f));
  // Full grey replaces red by its brightness, about 0.299 * 255 = 76, in all three channels.
  EXPECT_TRUE(Near(grey, 76, 76, 76)) << Describe(grey);
  // The grey effect is undone first, so that the next frame shows the alpha alone.
  sprite->Material()->SetFloat("_GrayscaleFactor", 0.0f);
  sprite->color = Color(1, 1, 1, 0.5f);
  const auto half = Seen(Frame(), *camera, Vector3(0.0f));
  // Half of red's 255 is 128, and half of the background's blue 51 remains as 25.
  EXPECT_TRUE(Near(half, 128, 0, 25)) << Describe(half);
}

TEST_F(RenderSceneTest, ScreenshotWritesTheLastFrameAsPng) {
  MakeCamera(Vector3(0, 0, -10), Color(1, 0.5f, 0, 1));
  // The screenshot takes the last drawn frame, so one has to be rendered before saving.
  Frame();
  const std::string path = ::testing::TempDir() + "/velmo_render_shot.png";
  ASSERT_TRUE(RenderSystem::Get().SaveScreenshot(path));
  auto bytes = Resources::ReadFile(path);
  ASSERT_TRUE(bytes.has_value());
  auto image = DecodeImage(*bytes);
  ASSERT_TRUE(image.has_value());
  EXPECT_EQ(image->width, kWidth);
  EXPECT_EQ(image->height, kHeight);
  // The picture is one flat colour, so this confirms size and channel order but says nothing about
  // row order.
  EXPECT_TRUE(Near(PixelAt(*image, 5, 5), 255, 128, 0)) << Describe(PixelAt(*image, 5, 5));
  std::remove(path.c_str());

  testing_support::LogCapture log;
  // A folder that does not exist makes the save return false and log an error instead of stopping
  // the program.
  EXPECT_FALSE(RenderSystem::Get().SaveScreenshot("/nonexistent-folder/shot.png"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Could not write the screenshot"));
}

TEST_F(RenderSceneTest, WindowKeepsAFixedAspectWithBarsAndMapsWindowPointsToTheScreen) {
  Window* window = RenderSystem::Get().GetWindow();
  ASSERT_NE(window, nullptr);
  window->SetFixedAspect(1.0f);
  window->Resized(kWidth, kHeight);
  // A square picture in a 160 x 120 window is limited by the height to 120, leaving (160 - 120) /
  // 2 = 20 for each bar.
  EXPECT_EQ(window->PictureArea(), (Rect{20, 0, 120, 120}));
  EXPECT_EQ(Screen::Width(), 120);
  EXPECT_EQ(Screen::Height(), 120);
  // The window's top-left corner is the screen's top row; x counts from the bar's edge.
  const Vector2 point = window->WindowToScreen(Vector2(30, 0));
  // Window x 30 less the 20-wide bar is 10; window row 0 is the top, which is 120 on a screen
  // counted from the bottom.
  EXPECT_FLOAT_EQ(point.x, 10.0f);
  EXPECT_FLOAT_EQ(point.y, 120.0f);

  MakeCamera(Vector3(0, 0, -10), Color(1, 1, 1, 1));
  const Image frame = Frame();
  EXPECT_EQ(frame.width, 120);
  // An aspect of 0 lifts the restriction, and the screen takes the whole window width again.
  window->SetFixedAspect(0.0f);
  EXPECT_EQ(Screen::Width(), kWidth);

  // Events the input layer hands over: exposure asks for a redraw, a size change re-reads the
  // drawable size, other windows' and other kinds of events are ignored.
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.windowID = SDL_GetWindowID(window->Handle());
  event.window.event = SDL_WINDOWEVENT_EXPOSED;
  // The flag is cleared beforehand so that finding it set afterwards can be put down to the event.
  window->ClearRedraw();
  window->HandleEvent(event);
  EXPECT_TRUE(window->NeedsRedraw());
  Frame();
  // Drawing a frame answers the redraw request and clears it.
  EXPECT_FALSE(window->NeedsRedraw());
  // Stores a size the real window does not have, so it becomes visible whether an event re-reads
  // the true one.
  window->Resized(10, 10);
  event.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  // An id that is not this window's: the false width of 10 must survive the event.
  event.window.windowID = SDL_GetWindowID(window->Handle()) + 100;
  window->HandleEvent(event);
  EXPECT_EQ(window->Width(), 10);
  event.window.windowID = SDL_GetWindowID(window->Handle());
  window->HandleEvent(event);
  EXPECT_EQ(window->Width(), kWidth);
  EXPECT_EQ(window->Height(), kHeight);
}

}  // namespace
