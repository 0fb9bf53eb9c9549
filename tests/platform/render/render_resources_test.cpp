// Render resources loaded by path from a resource root of the test's own, and render components
// made from JSON by type name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/base/app_paths.h"
#include "platform/base/runtime_platform.h"
#include "platform/render/camera.h"
#include "platform/render/font.h"
#include "platform/render/image_codec.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/register_types.h"
#include "platform/render/render_settings.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/resources/object_template.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

// Gives every test a temporary resource root, writes small files into it, loads them by path and
// compares the resulting objects, including the errors and warnings logged for broken input. Later
// tests build components from JSON and apply scene settings that refer to such files. The asset
// root, the render settings and the headless switch are shared by the whole process, so they must
// be put back after use. Types have to be registered before JSON can name them, and files have to
// be written before the load that reads them.
class RenderResourcesTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterRenderTypes();
    // The process id keeps test processes running at the same time out of each other's folders.
    root_ = fs::path(::testing::TempDir()) / ("velmo_render_assets_" + std::to_string(::getpid()));
    fs::create_directories(root_);
    AppPaths::SetAssetRoot(root_.string());
  }
  // Restores the shared asset root and default settings first, so that later tests see neither
  // this folder nor a sky or fog set here.
  void TearDown() override {
    AppPaths::SetAssetRoot(VELMO_ASSET_DIR);
    RenderSettings::Current() = RenderSettings{};
    fs::remove_all(root_);
    EngineTest::TearDown();
  }
  void Write(const std::string& path, const std::string& bytes) {
    // An output stream does not create folders, so the parents must exist before the file is
    // opened.
    fs::create_directories((root_ / path).parent_path());
    // Binary mode keeps line-ending bytes as given, which matters for the image signature written
    // by some tests.
    std::ofstream(root_ / path, std::ios::binary) << bytes;
  }
  // A PNG of w x h pixels, each coloured by its position: red = x, green = y (from the top).
  void WriteImage(const std::string& path, int w, int h) {
    Image image;
    image.width = w;
    image.height = h;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        // Rows are stored bottom first, so y = 0 gets the largest green. With h = 2 the first
        // stored row has green 1 and the last has green 0.
        image.rgba.insert(image.rgba.end(),
                          {static_cast<uint8_t>(x), static_cast<uint8_t>(h - 1 - y), 0, 255});
      }
    }
    fs::create_directories((root_ / path).parent_path());
    // A failed assertion here leaves only this helper; the calling test goes on and fails at its
    // own load.
    ASSERT_TRUE(WritePng((root_ / path).string(), image));
  }
  fs::path root_;
};

TEST_F(RenderResourcesTest, TexturesDecodeAndBrokenImagesAreReported) {
  WriteImage("Textures/Grid.png", 4, 2);
  auto texture = Resources::Load<Texture>("Textures/Grid");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->Width(), 4);
  EXPECT_EQ(texture->Height(), 2);
  // Bottom row first: the image's top row (green 0) is the texture's last.
  EXPECT_EQ(texture->Pixels().rgba[1], 1);
  // Four bytes per pixel: row 1, column 3 of a 4-wide image starts at byte (4 + 3) * 4 = 28, and
  // its red equals the column, 3.
  EXPECT_EQ(texture->Pixels().rgba[(4 * 1 + 3) * 4], 3);

  // The bytes open with a PNG signature and then turn into plain text, so recognising the start is
  // not enough to decode it.
  Write("Textures/Broken.png", "\x89PNG\r\n\x1a\nnot really");
  testing_support::LogCapture log;
  EXPECT_EQ(Resources::Load<Texture>("Textures/Broken"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Texture Textures/Broken"));
  // Empty input gives an empty result rather than an image of no size.
  EXPECT_FALSE(DecodeImage("").has_value());
}

// Headless nothing draws: a texture keeps its size, which sprites and layouts read, but no
// pixels; a broken image is still reported.
TEST_F(RenderResourcesTest, HeadlessTexturesKeepTheirSizeOnly) {
  WriteImage("Textures/Wide.png", 6, 3);
  Write("Textures/Broken.png", "\x89PNG\r\n\x1a\nnot really");
  Platform::SetHeadless(true);
  auto texture = Resources::Load<Texture>("Textures/Wide");
  testing_support::LogCapture log;
  auto broken = Resources::Load<Texture>("Textures/Broken");
  // Headless is switched off before the first assertion, because a failing ASSERT returns at once
  // and would leave the switch on for later tests.
  Platform::SetHeadless(false);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->Width(), 6);
  EXPECT_EQ(texture->Height(), 3);
  EXPECT_TRUE(texture->Pixels().rgba.empty());
  EXPECT_EQ(broken, nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Texture Textures/Broken"));
}

// Headless a mesh keeps its shape (vertices, triangles, bounds) but not what only drawing reads.
TEST_F(RenderResourcesTest, HeadlessMeshesKeepTheirShapeOnly) {
  // One file covers the optional parts: only the first vertex has a colour after its position, and
  // the four face corners share one texture coordinate and one normal.
  Write("Models/Quad.obj", "v 0 0 0 1 0 0\nv 0 2 0\nv 3 2 0\nv 3 0 1\nvt 0 0\nvn 0 0 -1\nf 1/1/1 2/1/1 3/1/1 4/1/1\n");
  auto drawn = Resources::Load<Mesh>("Models/Quad");
  // Without clearing the cache the second load could return the mesh already loaded for drawing,
  // and the comparison would prove nothing.
  Resources::ClearCache();
  Platform::SetHeadless(true);
  auto headless = Resources::Load<Mesh>("Models/Quad");
  Platform::SetHeadless(false);
  // Both pointers are checked before the comparisons below dereference them.
  ASSERT_TRUE(drawn && headless);
  EXPECT_EQ(drawn->Vertices(), headless->Vertices());
  EXPECT_EQ(drawn->Triangles(), headless->Triangles());
  EXPECT_EQ(drawn->GetBounds().Min(), headless->GetBounds().Min());
  EXPECT_EQ(drawn->GetBounds().Max(), headless->GetBounds().Max());
  EXPECT_EQ(drawn->Normals().size(), 4u);
  // A colour on one vertex is enough to give the mesh a full array, with one entry for each of its
  // 4 vertices.
  EXPECT_EQ(drawn->Colors().size(), 4u);
  EXPECT_EQ(drawn->Uvs().size(), 4u);
  EXPECT_TRUE(headless->Normals().empty() && headless->Colors().empty() && headless->Uvs().empty());
}

TEST_F(RenderResourcesTest, MaterialsLoadWithTheirTexturesAndNames) {
  WriteImage("Textures/Road.png", 2, 2);
  Write("Materials/Road.json", R"({"shader": "Lit", "texture": "Textures/Road", "textureScale": [4, 1]})");
  auto road = Resources::Load<Material>("Materials/Road");
  ASSERT_NE(road, nullptr);
  EXPECT_EQ(road->Name(), "Road");
  // This compares pointers: loading the same path again must give the very texture the material
  // holds, not an equal copy.
  EXPECT_EQ(road->MainTexture(), Resources::Load<Texture>("Textures/Road"));
  EXPECT_EQ(road->MainTextureScale(), Vector2(4, 1));

  Write("Materials/Bad.json", "{not json");
  Write("Materials/NoTexture.json", R"({"texture": "Textures/Missing"})");
  // The capture starts before the loads, since the messages are logged while loading.
  testing_support::LogCapture log;
  // Unreadable JSON yields no material at all, whereas the missing texture below costs only the
  // texture.
  EXPECT_EQ(Resources::Load<Material>("Materials/Bad"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Material Materials/Bad is not valid JSON"));
  auto missing = Resources::Load<Material>("Materials/NoTexture");
  ASSERT_NE(missing, nullptr) << "a missing texture leaves the material white";
  EXPECT_EQ(missing->MainTexture(), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no texture \"Textures/Missing\""));
}

TEST_F(RenderResourcesTest, SpritesComeFromImagesOwnJsonOrAtlasEntries) {
  WriteImage("Atlases/Menu.png", 64, 32);
  // Two entries are good and two are bad: "Outside" would reach x = 60 + 16 = 76 in a 64-wide
  // texture, and "Odd" is a number. The bad ones are dropped with a warning and the atlas still
  // loads.
  Write("Atlases/Menu.json", R"({"texture": "Atlases/Menu", "pixelsPerUnit": 32, "sprites": {
      "Button": {"rect": [0, 0, 32, 16], "pivot": [0, 1]},
      "Icon": {"rect": [32, 16, 16, 16], "pixelsPerUnit": 16},
      "Outside": {"rect": [60, 0, 16, 16]}, "Odd": 3}})");
  testing_support::LogCapture log;
  auto atlas = Resources::Load<SpriteAtlas>("Atlases/Menu");
  ASSERT_NE(atlas, nullptr);
  EXPECT_EQ(atlas->Sprites().size(), 2u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "sprite \"Outside\" has a rect outside its texture"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "sprite \"Odd\" is not an object"));

  auto button = LoadSprite("Atlases/Menu#Button");
  ASSERT_NE(button, nullptr);
  // Measured from the image's top-left corner: the top half of a 32-high texture.
  EXPECT_EQ(button->PixelRect(), (Rect{0, 16, 32, 16}));
  // 32 x 16 pixels at the atlas's 32 pixels per unit make 1 x 0.5 units.
  EXPECT_EQ(button->Size(), Vector2(1.0f, 0.5f));
  EXPECT_EQ(button->Pivot(), Vector2(0, 1));
  // The order is x, y, width, height as fractions of the 64 x 32 texture: 0/64, 16/32, 32/64,
  // 16/32.
  EXPECT_EQ(button->UvRect(), Vector4(0, 0.5f, 0.5f, 0.5f));
  EXPECT_EQ(button->Reference(), "Atlases/Menu#Button");
  // The entry's own 16 pixels per unit wins over the atlas's 32, so 16 pixels make 1 unit instead
  // of a half.
  EXPECT_EQ(LoadSprite("Atlases/Menu#Icon")->Size(), Vector2(1, 1));
  EXPECT_EQ(LoadSprite("Atlases/Menu#Nothing"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "No sprite \"Nothing\" in Atlases/Menu"));

  // This image has no JSON, so the whole picture becomes the sprite with default settings: 50 x 20
  // pixels give 0.5 x 0.2 units, which means 100 pixels per unit, and the pivot is the centre.
  WriteImage("Sprites/Logo.png", 50, 20);
  auto logo = LoadSprite("Sprites/Logo");
  ASSERT_NE(logo, nullptr);
  EXPECT_EQ(logo->Size(), Vector2(0.5f, 0.2f));
  EXPECT_EQ(logo->Pivot(), Vector2(0.5f));
}

TEST_F(RenderResourcesTest, FontsAndMeshesLoadAndBrokenOnesAreReported) {
  auto dejavu = Resources::ReadFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
  // The system font may not be installed; then the glyph checks are skipped and the rest of the
  // test still runs.
  if (dejavu) {
    Write("Fonts/Sans.ttf", *dejavu);
    auto font = Resources::Load<Font>("Fonts/Sans");
    ASSERT_NE(font, nullptr);
    EXPECT_NE(font->Find('A'), nullptr);
    EXPECT_NE(font->Find(0x20AC), nullptr);
    // A character the font has no glyph for gives null, not a substitute glyph.
    EXPECT_EQ(font->Find(0x4E2D), nullptr);
  }
  Write("Fonts/Junk.ttf", "junk");
  Write("Models/Tri.obj", "v 0 0 0\nv 0 1 0\nv 1 1 0\nf 1 2 3\n");
  // There is a single vertex, so face corners 2 and 9 refer to nothing and the whole mesh is
  // refused.
  Write("Models/Bad.obj", "v 0 0 0\nf 1 2 9\n");
  testing_support::LogCapture log;
  EXPECT_EQ(Resources::Load<Font>("Fonts/Junk"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[Font] Fonts/Junk"));
  auto tri = Resources::Load<Mesh>("Models/Tri");
  ASSERT_NE(tri, nullptr);
  EXPECT_EQ(tri->Vertices().size(), 3u);
  EXPECT_EQ(Resources::Load<Mesh>("Models/Bad"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Mesh Models/Bad"));
}

TEST_F(RenderResourcesTest, ComponentsAreMadeFromJsonByTypeName) {
  WriteImage("Atlases/Hud.png", 16, 16);
  Write("Atlases/Hud.json", R"({"texture": "Atlases/Hud", "sprites": {"Pad": {"rect": [0, 0, 8, 8]}}})");
  Write("Materials/Flare.json", R"({"shader": "Additive", "floats": {"_ColorAmp": 1.2}})");
  // Must be in place before the tree is built, because the misspelt anchor is logged during
  // construction.
  testing_support::LogCapture log;
  // A single tree holds a child for each component kind, plus one with a faulty field. Components
  // are looked up by their "type" text, which relies on the registration done in SetUp.
  GameObject* root = InstantiateJson(Json::parse(R"({
      "name": "Hud", "children": [
        {"name": "Camera", "tag": "MainCamera", "components": [{"type": "Camera", "fields": {
            "fieldOfView": 40, "orthographic": true, "orthographicSize": 2, "depth": 3,
            "clearFlags": "DepthOnly", "rect": [0.25, 0, 0.5, 1], "cullingMask": 32,
            "layerCullDistances": [0, 120]}}]},
        {"name": "Box", "components": [
            {"type": "MeshFilter", "fields": {"primitive": "Cube"}},
            {"type": "MeshRenderer", "fields": {"materials": ["Materials/Flare"], "sortingOrder": 4}}]},
        {"name": "Brake", "components": [{"type": "SpriteRenderer", "fields": {
            "sprite": "Atlases/Hud#Pad", "color": [1, 1, 1, 0.2], "flipX": true}}]},
        {"name": "Lap", "components": [{"type": "TextMesh", "fields": {
            "text": "Lap: 1/3", "fontSize": 20, "anchor": "MiddleCenter", "alignment": "Center"}}]},
        {"name": "Sparks", "components": [{"type": "ParticleSystem", "fields": {
            "playOnAwake": false, "bursts": [{"time": 0, "count": 60}], "shape": "Hemisphere",
            "simulationSpace": "World", "renderMode": "Stretched", "startSpeed": [2, 8]}}]},
        {"name": "Typo", "components": [{"type": "TextMesh", "fields": {"anchor": "Middlecenter"}}]}
      ]})"),
                                     "Prefabs/Hud");
  ASSERT_NE(root, nullptr);
  auto* camera = root->transform().Find("Camera")->gameObject().GetComponent<Camera>();
  ASSERT_NE(camera, nullptr);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 40);
  EXPECT_TRUE(camera->orthographic);
  EXPECT_EQ(camera->clearFlags, CameraClearFlags::DepthOnly);
  EXPECT_EQ(camera->rect, (Rect{0.25f, 0, 0.5f, 1}));
  EXPECT_EQ(camera->cullingMask, 32u);
  // The distances are indexed by layer, so the second entry of [0, 120] belongs to layer 1.
  EXPECT_FLOAT_EQ(camera->CullDistance(1), 120);
  // The camera is found as the main one through its object's "MainCamera" tag.
  EXPECT_EQ(Camera::Main(), camera);

  auto* box = root->transform().Find("Box")->gameObject().GetComponent<MeshRenderer>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->SharedMaterial(), Resources::Load<Material>("Materials/Flare"));
  EXPECT_EQ(box->sortingOrder, 4);
  // The mesh comes from the "primitive" field: a unit cube under unscaled parents keeps size 1 in
  // world space.
  EXPECT_EQ(box->WorldBounds().Size(), Vector3(1));

  auto* brake = root->transform().Find("Brake")->gameObject().GetComponent<SpriteRenderer>();
  ASSERT_NE(brake, nullptr);
  // Pointer equality again: the same atlas reference must lead to the same sprite object.
  EXPECT_EQ(brake->sprite, LoadSprite("Atlases/Hud#Pad"));
  EXPECT_FLOAT_EQ(brake->color.a, 0.2f);
  EXPECT_TRUE(brake->flipX);

  auto* lap = root->transform().Find("Lap")->gameObject().GetComponent<TextMesh>();
  ASSERT_NE(lap, nullptr);
  EXPECT_EQ(lap->text, "Lap: 1/3");
  EXPECT_EQ(lap->anchor, TextAnchor::MiddleCenter);
  EXPECT_EQ(lap->alignment, TextAlignment::Center);

  auto* sparks = root->transform().Find("Sparks")->gameObject().GetComponent<ParticleSystem>();
  ASSERT_NE(sparks, nullptr);
  // The field has to be set before the component starts, or the system would already be playing.
  EXPECT_FALSE(sparks->IsPlaying());
  ASSERT_EQ(sparks->bursts.size(), 1u);
  EXPECT_EQ(sparks->bursts[0].count, 60);
  EXPECT_EQ(sparks->shape, ParticleShape::Hemisphere);
  EXPECT_EQ(sparks->simulationSpace, ParticleSpace::World);
  EXPECT_EQ(sparks->renderMode, ParticleRenderMode::Stretched);

  // A misspelt name is reported, not read as the first value.
  EXPECT_TRUE(log.Contains("anchor")) << "the bad enum name is logged";
  EXPECT_EQ(root->transform().Find("Typo")->gameObject().GetComponent<TextMesh>()->anchor,
            TextAnchor::UpperLeft);

  // A copy of the tree keeps the references by path.
  GameObject* copy = Clone(*root);
  auto* copied = copy->transform().Find("Brake")->gameObject().GetComponent<SpriteRenderer>();
  // The copy points at the same sprite instead of owning a duplicate.
  EXPECT_EQ(copied->sprite, brake->sprite);
  EXPECT_EQ(copy->transform().Find("Box")->gameObject().GetComponent<MeshRenderer>()->SharedMaterial(),
            box->SharedMaterial());
}

TEST_F(RenderResourcesTest, SceneSettingsSetSkyAmbientAndFog) {
  Write("Materials/Sky.json", R"({"shader": "Skybox", "colors": {"_SkyColor": [0, 0, 1]}})");
  testing_support::LogCapture log;
  // One field is wrong on purpose: "fogDensity" holds text where a number is needed. The other
  // settings must still be applied.
  RenderSettings::Apply(
      Json::parse(R"({"ambientLight": [0.5, 0.4, 0.3], "skybox": "Materials/Sky", "fog": true,
      "fogMode": "Linear", "fogColor": "#808080", "fogStartDistance": 10, "fogEndDistance": 90,
      "fogDensity": "thick"})"),
      "Scenes/Track");
  // This is a reference to the shared settings, so its contents change with the next Apply.
  const RenderSettings& s = RenderSettings::Current();
  // A colour given as three numbers gets alpha 1.
  EXPECT_EQ(s.ambientLight, (Color{0.5f, 0.4f, 0.3f, 1}));
  ASSERT_NE(s.skybox, nullptr);
  EXPECT_EQ(s.skybox->GetColor("_SkyColor"), (Color{0, 0, 1, 1}));
  EXPECT_TRUE(s.fog);
  EXPECT_EQ(s.fogMode, FogMode::Linear);
  EXPECT_FLOAT_EQ(s.fogEndDistance, 90);
  // The rejected value leaves the default density of 0.01 in place.
  EXPECT_FLOAT_EQ(s.fogDensity, 0.01f);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Scenes/Track: \"fogDensity\" has the wrong type"));
  // A scene without settings brings the defaults back.
  RenderSettings::Apply(Json::object(), "Scenes/Menu");
  EXPECT_FALSE(RenderSettings::Current().fog);
  EXPECT_EQ(RenderSettings::Current().skybox, nullptr);
}

TEST_F(RenderResourcesTest, ActivatedScenesApplyTheirSettings) {
  Write("Scenes/Foggy.json", R"({"objects": [], "settings": {"fog": true, "fogColor": [1, 0, 0]}})");
  RenderSystem::Get();  // listens for scene loads from its start
  // The bare scene name is enough to find Scenes/Foggy.json under the test's root.
  ASSERT_TRUE(SceneManager::Get().LoadSceneNow("Foggy"));
  EXPECT_TRUE(RenderSettings::Current().fog);
  EXPECT_EQ(RenderSettings::Current().fogColor, (Color{1, 0, 0, 1}));
}

}  // namespace
