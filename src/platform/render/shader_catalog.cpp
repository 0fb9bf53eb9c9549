/*
 * Builds the table of shader definitions once and looks entries up by name. Build lists each
 * shader with its feature flags, its properties with defaults, the name of one of its color
 * properties and its blend and cull settings. AllShaders keeps the result in a static that is not
 * changed afterwards, so pointers from FindShader and ShaderDef::Find stay valid until the program
 * ends. The lookups compare names exactly and give null when nothing matches.
 */
#include "platform/render/shader_catalog.h"

#include <algorithm>

namespace engine {
namespace {

// The fields are positional: name, type, number, color. F and C fill the value that their type
// uses, and the other is a placeholder.
ShaderProperty F(std::string name, float value) {
  return {std::move(name), ShaderPropertyType::Float, value, {}};
}
ShaderProperty C(std::string name, Color value) {
  return {std::move(name), ShaderPropertyType::Color, 0.0f, value};
}
ShaderProperty T(std::string name) { return {std::move(name), ShaderPropertyType::Texture, 0.0f, {}}; }

// The default _CutoffX of Sprite and Text, so large that no cut shows until a material sets its
// own value.
constexpr float kNoCut = 1.0e9f;
const Color kHalfGrey{0.5f, 0.5f, 0.5f, 0.5f};

std::vector<ShaderDef> Build() {
  std::vector<ShaderDef> shaders;
  auto add = [&](ShaderDef def) { shaders.push_back(std::move(def)); };
  const ShaderProperty color = C("_Color", Color::White());
  const ShaderProperty tex = T("_MainTex");

  // Must stay the first entry, because DefaultShader() returns the front of the list.
  add({"Lit", {"LIT", "FOG"}, {color, tex}, "_Color", BlendMode::Opaque, 2000, CullMode::Back, true});
  add({"Facade",
       {"LIT", "FOG", "FACADE", "GLOW"},
       {color, tex, F("_Columns", 1), F("_Rows", 1), F("_Glow", 0)},
       "_Color",
       BlendMode::Opaque,
       2000,
       CullMode::Back,
       true});
  add({"Unlit",
       {"FOG", "GRAYSCALE", "COLOR_AMP"},
       {color, tex, F("_GrayscaleFactor", 0), F("_ColorAmp", 1)},
       "_Color",
       BlendMode::Opaque,
       2000,
       CullMode::Back,
       true});
  // _Cutoff starts at 0.5 here but at 0 in StatBar: a default belongs to the shader, not to the
  // property name.
  add({"Cutout",
       {"FOG", "ALPHA_TEST"},
       {color, tex, F("_Cutoff", 0.5f)},
       "_Color",
       BlendMode::Opaque,
       2450,
       CullMode::Off,
       true});
  add({"Transparent",
       {"FOG", "GRAYSCALE", "COLOR_AMP"},
       {color, tex, F("_GrayscaleFactor", 0), F("_ColorAmp", 1)},
       "_Color",
       BlendMode::Alpha,
       3000,
       CullMode::Back,
       false});
  add({"VertexColor",
       {"FOG", "VERTEX_COLOR"},
       {color, tex},
       "_Color",
       BlendMode::Alpha,
       3000,
       CullMode::Off,
       false});
  add({"Sprite",
       {"VERTEX_COLOR", "GRAYSCALE", "COLOR_AMP", "CUTOFF_X"},
       {color, tex, F("_GrayscaleFactor", 0), F("_ColorAmp", 1), F("_CutoffX", kNoCut)},
       "_Color",
       BlendMode::Alpha,
       3000,
       CullMode::Off,
       false});
  add({"SpriteShine",
       {"VERTEX_COLOR", "SHINE"},
       {color, tex, F("_Progress", -0.4f)},
       "_Color",
       BlendMode::Alpha,
       3000,
       CullMode::Off,
       false});
  add({"Text",
       {"VERTEX_COLOR", "CUTOFF_X"},
       {color, tex, F("_CutoffX", kNoCut)},
       "_Color",
       BlendMode::Alpha,
       3000,
       CullMode::Off,
       false});
  // The tint takes the place of _Color, so the color property named after the list is _TintColor;
  // the two spellings must agree for ShaderDef::Find to return it.
  add({"Additive",
       {"VERTEX_COLOR", "TINT", "COLOR_AMP"},
       {C("_TintColor", kHalfGrey), tex, F("_ColorAmp", 1)},
       "_TintColor",
       BlendMode::Additive,
       3000,
       CullMode::Off,
       false});
  add({"Particle",
       {"VERTEX_COLOR", "TINT"},
       {C("_TintColor", kHalfGrey), tex},
       "_TintColor",
       BlendMode::Alpha,
       3000,
       CullMode::Off,
       false});
  add({"ProgressBar",
       {"PROGRESS", "COLOR_AMP"},
       {color, tex, F("_Progress", 1), F("_Scale", 1), F("_ColorAmp", 1)},
       "_Color",
       BlendMode::Alpha,
       3000,
       CullMode::Off,
       false});
  add({"StatBar",
       {"STAT_BAR"},
       {color, tex, F("_Cutoff", 0), F("_CutoffLength", 0)},
       "_Color",
       BlendMode::Alpha,
       3000,
       CullMode::Off,
       false});
  add({"Skybox",
       {"SKY"},
       {T("_MainTex"), C("_SkyColor", {0.35f, 0.55f, 0.85f, 1}), C("_HorizonColor", {0.8f, 0.85f, 0.9f, 1}),
        C("_GroundColor", {0.35f, 0.33f, 0.3f, 1})},
       "_SkyColor",
       BlendMode::Opaque,
       1000,
       CullMode::Off,
       false});
  return shaders;
}

}  // namespace

const ShaderProperty* ShaderDef::Find(std::string_view property) const {
  for (const ShaderProperty& p : properties) {
    if (p.name == property) return &p;
  }
  return nullptr;
}

bool ShaderDef::Has(std::string_view feature) const {
  return std::find(features.begin(), features.end(), feature) != features.end();
}

const std::vector<ShaderDef>& AllShaders() {
  // Built on the first call; C++ makes this initialization run once even with several threads.
  static const std::vector<ShaderDef> shaders = Build();
  return shaders;
}

const ShaderDef* FindShader(std::string_view name) {
  for (const ShaderDef& def : AllShaders()) {
    if (def.name == name) return &def;
  }
  return nullptr;
}

// front() needs a filled list, which Build provides.
const ShaderDef& DefaultShader() { return AllShaders().front(); }

}  // namespace engine
