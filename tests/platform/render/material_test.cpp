// Materials: named properties, main colour per shader, JSON reading, and the difference between
// a renderer's shared material and its own copy.
#include "platform/render/material.h"

#include <gtest/gtest.h>

#include "platform/render/mesh_renderer.h"
#include "platform/render/register_types.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

namespace {

using namespace engine;

class MaterialTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The render types are registered after the base fixture is set up and before a test adds its
    // first renderer.
    RegisterRenderTypes();
  }
};

TEST_F(MaterialTest, PropertiesComeFromTheShader) {
  struct Case {
    const char* shader;
    const char* property;
    bool has;
  };
  // The same name may exist in one shader and not in another: _Color belongs to Lit but not to
  // Additive, which has _TintColor for its main colour.
  const Case cases[] = {
      {"Lit", "_Color", true},
      {"Lit", "_ColorAmp", false},
      {"Additive", "_TintColor", true},
      {"Additive", "_Color", false},
      {"Additive", "_ColorAmp", true},
      {"ProgressBar", "_Progress", true},
      {"ProgressBar", "_Scale", true},
      {"SpriteShine", "_Progress", true},
      {"Sprite", "_GrayscaleFactor", true},
      {"Sprite", "_CutoffX", true},
      {"Text", "_CutoffX", true},
      {"Cutout", "_Cutoff", true},
      {"StatBar", "_CutoffLength", true},
      {"Unlit", "_Progress", false},
  };
  for (const Case& c : cases) {
    Material material(c.shader);
    EXPECT_EQ(material.HasProperty(c.property), c.has) << c.shader << " " << c.property;
  }
  Material additive("Additive");
  EXPECT_EQ(additive.MainColor(), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
  // The main colour goes to whichever property the shader uses for it, here _TintColor, so callers
  // need not know the shader.
  additive.SetMainColor(Color(1, 0, 0, 0.25f));
  EXPECT_EQ(additive.GetColor("_TintColor"), (Color{1, 0, 0, 0.25f}));
  EXPECT_FLOAT_EQ(additive.GetFloat("_ColorAmp"), 1.0f);
  // Reading a property the shader does not have gives 0 and does not fail. HasProperty is the way
  // to tell that apart from a real 0.
  EXPECT_FLOAT_EQ(additive.GetFloat("_Unknown"), 0.0f);
}

TEST_F(MaterialTest, UnknownShaderFallsBackToLitWithAWarning) {
  // The capture has to exist before the material is built, as the warning comes from the
  // constructor.
  testing_support::LogCapture log;
  Material material("Glossy");
  EXPECT_EQ(material.Shader().name, "Lit");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Unknown shader \"Glossy\""));
  // Changing to an unknown shader reports failure through the return value, whereas the
  // constructor above falls back to Lit.
  EXPECT_FALSE(material.SetShader("Nope"));
  EXPECT_TRUE(material.SetShader("Sprite"));
  EXPECT_TRUE(material.IsTransparent());
}

TEST_F(MaterialTest, RendererCopiesItsSharedMaterialOnFirstUse) {
  auto shared = std::make_shared<Material>("Additive");
  shared->SetName("Lights");
  // Each call makes a new object whose renderer refers to the same shared material, so a change to
  // that material can be seen through both.
  auto make = [&] {
    GameObject* object = GameObject::Create("Car");
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(shared);
    return renderer;
  };
  MeshRenderer* a = make();
  MeshRenderer* b = make();
  // Material() makes the renderer's own copy on the first call and returns that copy from then on.
  // SharedMaterial() hands out the shared one and copies nothing.
  auto own = a->Material();
  EXPECT_NE(own, shared);
  EXPECT_EQ(own->Name(), "Lights (Instance)");
  EXPECT_EQ(a->Material(), own) << "the copy is made once";
  own->SetColor("_TintColor", Color(1, 0, 0, 1));
  EXPECT_EQ(shared->GetColor("_TintColor"), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
  EXPECT_EQ(b->SharedMaterial(), shared);
  // Writing to the shared one changes every renderer still using it.
  b->SharedMaterial()->SetFloat("_ColorAmp", 2.0f);
  EXPECT_FLOAT_EQ(shared->GetFloat("_ColorAmp"), 2.0f);
  // The copy was taken before the shared material changed, so it keeps the value 1 and no longer
  // follows it.
  EXPECT_FLOAT_EQ(own->GetFloat("_ColorAmp"), 1.0f);
  // Assigning a shared material again drops the own copy.
  a->SetSharedMaterial(shared);
  EXPECT_EQ(a->SharedMaterial(), shared);
  // Asking again after the reassignment makes a fresh copy, so the result is still not the shared
  // material.
  EXPECT_NE(a->Material(), shared);
}

TEST_F(MaterialTest, MaterialArraysAreCopiedAndWrittenBack) {
  auto paint = std::make_shared<Material>("Lit");
  paint->SetName("Paint");
  auto glass = std::make_shared<Material>("Transparent");
  glass->SetName("Glass");
  GameObject* object = GameObject::Create("Body");
  auto* renderer = object->AddComponent<MeshRenderer>();
  renderer->SetSharedMaterials({paint, glass});
  // This is a local copy of the list, though its entries point to the renderer's own materials.
  // Replacing an entry has no effect on the renderer until SetMaterials is called.
  auto materials = renderer->Materials();
  ASSERT_EQ(materials.size(), 2u);
  EXPECT_EQ(materials[0]->Name(), "Paint (Instance)");
  EXPECT_EQ(materials[1]->Name(), "Glass (Instance)");
  auto red = std::make_shared<Material>(*paint);
  red->SetMainColor(Color(1, 0, 0));
  materials[0] = red;
  renderer->SetMaterials(materials);
  // Materials set this way are also what the shared list returns afterwards: the same object, not
  // a copy.
  EXPECT_EQ(renderer->SharedMaterials()[0], red);
  EXPECT_EQ(renderer->Material(), red) << "materials set as own are not copied again";
}

TEST_F(MaterialTest, RendererWithoutMaterialCopiesItsDefault) {
  GameObject* object = GameObject::Create("Sprite");
  auto* sprite = object->AddComponent<SpriteRenderer>();
  // The shared material stays null even though the sprite can be drawn. Material() then copies the
  // default for the renderer type, here one with the Sprite shader.
  EXPECT_EQ(sprite->SharedMaterial(), nullptr);
  auto own = sprite->Material();
  EXPECT_EQ(own->Shader().name, "Sprite");
  own->SetFloat("_GrayscaleFactor", 1);
  GameObject* other = GameObject::Create("Other");
  // A second renderer still reads 0, so the write above went to a copy and left the common default
  // alone.
  EXPECT_FLOAT_EQ(other->AddComponent<SpriteRenderer>()->Material()->GetFloat("_GrayscaleFactor"), 0.0f);

  // A text without a font draws with the default font's material, bold or regular.
  auto* label = GameObject::Create("Label")->AddComponent<TextMesh>();
  // Bold is set before the material is first asked for, so that the copy is taken from the bold
  // font's material.
  label->bold = true;
  if (auto bold = Font::Default(true)) {
    EXPECT_EQ(label->Material()->MainTexture(), bold->Atlas());
    EXPECT_EQ(label->Material()->Shader().name, "Text");
  }
}

TEST_F(MaterialTest, ReadsJsonAndReportsBadValues) {
  auto material = Material::FromJson(Json::parse(R"({
      "shader": "ProgressBar", "name": "NitroBar", "color": "#ff8000",
      "textureOffset": [0.5, 0], "textureScale": [3, 1],
      "floats": {"_Progress": 0.25, "_ColorAmp": 1.3},
      "colors": {"_Color": [0, 1, 0, 0.5]}, "renderQueue": 3100, "blend": "Additive", "cull": "Back"})"),
                                     "Materials/NitroBar");
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(material->Name(), "NitroBar");
  // The file gives the colour twice, and the entry under "colors" wins over the "#ff8000" of
  // "color", which would read as orange.
  EXPECT_EQ(material->MainColor(), (Color{0, 1, 0, 0.5f}));
  EXPECT_FLOAT_EQ(material->GetFloat("_Progress"), 0.25f);
  EXPECT_EQ(material->MainTextureOffset(), Vector2(0.5f, 0));
  EXPECT_EQ(material->MainTextureScale(), Vector2(3, 1));
  EXPECT_EQ(material->RenderQueue(), 3100);
  EXPECT_EQ(material->Blend(), BlendMode::Additive);
  EXPECT_EQ(material->Cull(), CullMode::Back);

  // The capture starts after the well-formed material was read, so the warnings checked below come
  // from the second one.
  testing_support::LogCapture log;
  auto odd =
      Material::FromJson(Json::parse(R"({"shader": "Unlit", "color": "red", "floats": {"_ColorAmp": "x"},
                                               "blend": "Glow", "extra": 1})"),
                         "Materials/Odd");
  // Bad values and unknown keys cost a warning each, not the material: the colour that could not
  // be read stays at its default of white.
  ASSERT_NE(odd, nullptr);
  EXPECT_EQ(odd->MainColor(), Color::White());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Materials/Odd: \"color\" is not a colour"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "float \"_ColorAmp\" is not a number"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "unknown blend \"Glow\""));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "key \"extra\""));
  // A document that is not a JSON object has nothing to read properties from, so the result is
  // null and callers have to check for it.
  EXPECT_EQ(Material::FromJson(Json::array(), "Materials/List"), nullptr);
}

}  // namespace
