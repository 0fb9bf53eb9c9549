#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/shader_catalog.h"
#include "platform/render/texture.h"
#include "platform/resources/resources.h"

namespace engine {

// A shader with values for its named properties ("_Color", "_TintColor", "_Progress", ...).
// Values of properties the shader lacks are kept but draw nothing. Loaded from JSON:
//   {"shader": "Lit", "name": "Paint", "color": "#ff0000", "texture": "Textures/Car",
//    "textureOffset": [0, 0], "textureScale": [1, 1], "floats": {"_ColorAmp": 1.2},
//    "colors": {"_TintColor": [1, 1, 1, 0.5]}, "textures": {"_MainTex": "Textures/Glow"},
//    "renderQueue": 3000, "blend": "Opaque" | "Alpha" | "Additive", "cull": "Back" | "Off"}
class Material : public Resource {
 public:
  explicit Material(std::string_view shader = "Lit");

  // Reads the JSON above; unknown keys and bad values are logged (naming `source`) and skipped.
  static std::shared_ptr<Material> FromJson(const Json& json, const std::string& source);

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  const ShaderDef& Shader() const { return *shader_; }
  // False, and the shader kept, for an unknown name.
  bool SetShader(std::string_view name);
  // Whether the shader has that property.
  bool HasProperty(std::string_view name) const;

  float GetFloat(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  Color GetColor(std::string_view name) const;
  void SetColor(std::string_view name, const Color& value);
  std::shared_ptr<Texture> GetTexture(std::string_view name) const;
  void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);

  // The shader's main colour ("_Color", or "_TintColor" for the particle shaders).
  bool HasMainColor() const { return !shader_->mainColor.empty(); }
  Color MainColor() const;
  void SetMainColor(const Color& color);
  std::shared_ptr<Texture> MainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }
  Vector2 MainTextureOffset() const { return textureOffset_; }
  void SetMainTextureOffset(const Vector2& offset) { textureOffset_ = offset; }
  Vector2 MainTextureScale() const { return textureScale_; }
  void SetMainTextureScale(const Vector2& scale) { textureScale_ = scale; }

  int RenderQueue() const { return renderQueue_.value_or(shader_->queue); }
  void SetRenderQueue(int queue) { renderQueue_ = queue; }
  BlendMode Blend() const { return blend_.value_or(shader_->blend); }
  void SetBlend(BlendMode blend) { blend_ = blend; }
  CullMode Cull() const { return cull_.value_or(shader_->cull); }
  void SetCull(CullMode cull) { cull_ = cull; }
  // Opaque materials write depth; blended ones do not unless their shader does.
  bool DepthWrite() const { return Blend() == BlendMode::Opaque ? shader_->depthWrite : false; }
  bool IsTransparent() const { return RenderQueue() >= 2500; }

 private:
  const ShaderDef* shader_;
  std::string name_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
  Vector2 textureOffset_{0.0f};
  Vector2 textureScale_{1.0f};
  std::optional<int> renderQueue_;
  std::optional<BlendMode> blend_;
  std::optional<CullMode> cull_;
};

}  // namespace engine
