#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/vector_math.h"

namespace engine {

enum class BlendMode { Opaque, Alpha, Additive };
enum class CullMode { Back, Off };
enum class ShaderPropertyType { Float, Color, Texture };

struct ShaderProperty {
  std::string name;
  ShaderPropertyType type;
  float floatDefault = 0.0f;
  Color colorDefault = Color::White();
};

// One of the game's shaders: the properties a material of it has, its main colour, and how it
// blends. Every shader reads "_MainTex" with the material's texture offset and scale.
struct ShaderDef {
  std::string name;
  // Feature switches of the shader program.
  std::vector<std::string> features;
  std::vector<ShaderProperty> properties;
  std::string mainColor;  // the colour property a material's main colour is; "" for none
  BlendMode blend = BlendMode::Opaque;
  int queue = 2000;  // drawing order; 2500 and above is drawn back to front after the rest
  CullMode cull = CullMode::Back;
  bool depthWrite = true;

  const ShaderProperty* Find(std::string_view property) const;
  bool Has(std::string_view feature) const;
};

// The shaders by name:
//   Lit          lit by the scene's directional light and ambient, with fog (_Color, _MainTex)
//   Facade       lit, from an atlas of _Columns x _Rows repeating tiles (a uv's whole part over
//                256 picks the tile); bright texels shine by themselves as much as _Glow (0..1)
//   Unlit        flat colour and texture, with fog (+ _GrayscaleFactor, _ColorAmp)
//   Cutout       unlit, pixels under _Cutoff alpha are dropped
//   Transparent  unlit, alpha blended (+ _GrayscaleFactor, _ColorAmp)
//   VertexColor  vertex colour times _Color, alpha blended (skid marks)
//   Sprite       sprites (+ _GrayscaleFactor, _ColorAmp, _CutoffX: nothing right of that local x)
//   SpriteShine  sprite with a bright diagonal band at _Progress (1.4 .. -0.4 sweeps across)
//   Text         text meshes (+ _CutoffX)
//   Additive     2 x vertex colour x _TintColor x texture, added to the picture (+ _ColorAmp)
//   Particle     2 x vertex colour x _TintColor x texture, alpha blended
//   ProgressBar  filled left of _Progress (0..1), dimmed right of it; _Scale softens the edge;
//                + _ColorAmp
//   StatBar      filled up to _Cutoff, the last _CutoffLength of it highlighted
//   Skybox       the sky: a panorama in _MainTex, else _SkyColor over _HorizonColor over
//                _GroundColor
const ShaderDef* FindShader(std::string_view name);
const ShaderDef& DefaultShader();
const std::vector<ShaderDef>& AllShaders();

}  // namespace engine
