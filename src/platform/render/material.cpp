/*
 * Builds materials from JSON and answers lookups of their named values. A value set on the
 * material wins, then the shader's default, then a fixed fallback. Values are stored by name apart
 * from the shader, so setters do not check that the shader knows the name. Loading keeps going
 * past bad entries and logs them, so one mistake does not cost the whole material.
 */
#include "platform/render/material.h"

#include "platform/base/log.h"

namespace engine {
namespace {

// Reading contexts for the colour and vector codecs; materials hold no object references.
class MaterialContext : public LoadContext {
 public:
  // Keeps its own copy of the name because Source hands out a view into it.
  explicit MaterialContext(std::string source) : source_(std::move(source)) {}
  std::string_view Source() const override { return source_; }
  void Error(std::string message) override { Log::Warning(Str("[Material] ", source_, ": ", message)); }
  GameObject* ResolveObject(std::string_view) override { return nullptr; }

 private:
  std::string source_;
};

// Returns null after logging, both for a value that is not a string and for a path that does not
// load.
std::shared_ptr<Texture> LoadTexture(const Json& value, MaterialContext& context, const std::string& key) {
  if (!value.is_string()) {
    context.Error("\"" + key + "\" is not a texture path");
    return nullptr;
  }
  auto texture = Resources::Load<Texture>(value.get<std::string>());
  if (!texture) context.Error("no texture \"" + value.get<std::string>() + "\"");
  return texture;
}

}  // namespace

// `shader_` is never null after this, which lets the other methods use it unchecked. Only the
// pointer is kept, so shader definitions must outlive their materials.
Material::Material(std::string_view shader) : shader_(FindShader(shader)) {
  if (!shader_) {
    Log::Warning(Str("[Material] Unknown shader \"", shader, "\", using ", DefaultShader().name));
    shader_ = &DefaultShader();
  }
}

// Null only when the JSON is not an object; other problems leave the defaults in place.
std::shared_ptr<Material> Material::FromJson(const Json& json, const std::string& source) {
  MaterialContext context(source);
  if (!json.is_object()) {
    Log::Error(Str("[Material] ", source, " is not a JSON object"));
    return nullptr;
  }
  // The shader is settled before the loop because "color" is stored under that shader's main
  // colour name, wherever the "shader" key stands in the file.
  std::string shader = "Lit";
  if (auto it = json.find("shader"); it != json.end()) {
    if (it->is_string())
      shader = it->get<std::string>();
    else
      context.Error("\"shader\" is not a name");
  }
  auto material = std::make_shared<Material>(shader);
  for (const auto& [key, value] : json.items()) {
    if (key == "shader") continue;
    if (key == "name" && value.is_string()) {
      material->name_ = value.get<std::string>();
    } else if (key == "color") {
      Color c;
      if (ReadField(value, c, context))
        material->SetMainColor(c);
      else
        context.Error("\"color\" is not a colour");
    } else if (key == "texture") {
      // A failed load still stores null, which reads back the same as a texture that was not set.
      material->SetMainTexture(LoadTexture(value, context, key));
    } else if (key == "textureOffset" || key == "textureScale") {
      Vector2 v;
      if (!ReadField(value, v, context))
        context.Error("\"" + key + "\" is not [x, y]");
      else if (key == "textureOffset")
        material->textureOffset_ = v;
      else
        material->textureScale_ = v;
    } else if (key == "floats" && value.is_object()) {
      for (const auto& [name, number] : value.items()) {
        if (number.is_number())
          material->SetFloat(name, number.get<float>());
        else
          context.Error("float \"" + name + "\" is not a number");
      }
    } else if (key == "colors" && value.is_object()) {
      // An entry here named like the shader's main colour writes the same value as "color", so
      // whichever key is visited later wins.
      for (const auto& [name, colour] : value.items()) {
        Color c;
        if (ReadField(colour, c, context))
          material->SetColor(name, c);
        else
          context.Error("colour \"" + name + "\" is not a colour");
      }
    } else if (key == "textures" && value.is_object()) {
      for (const auto& [name, path] : value.items())
        material->SetTexture(name, LoadTexture(path, context, name));
    } else if (key == "renderQueue" && value.is_number_integer()) {
      material->renderQueue_ = value.get<int>();
    } else if (key == "blend" && value.is_string()) {
      const std::string mode = value.get<std::string>();
      if (mode == "Opaque")
        material->blend_ = BlendMode::Opaque;
      else if (mode == "Alpha")
        material->blend_ = BlendMode::Alpha;
      else if (mode == "Additive")
        material->blend_ = BlendMode::Additive;
      else
        context.Error("unknown blend \"" + mode + "\"");
    } else if (key == "cull" && value.is_string()) {
      const std::string mode = value.get<std::string>();
      if (mode == "Back")
        material->cull_ = CullMode::Back;
      else if (mode == "Off")
        material->cull_ = CullMode::Off;
      else
        context.Error("unknown cull \"" + mode + "\"");
    } else {
      // Known keys whose value has the wrong type also end up here when their branch tests the
      // type, such as a "renderQueue" of 2.5.
      context.Error("key \"" + key + "\" is unknown or has the wrong type");
    }
  }
  return material;
}

// Stored values survive the change. After moving from a shader with main colour "_Color" to one
// with "_TintColor", MainColor reads the "_TintColor" entry or default, and the old colour waits
// under its own name. Queue, blend and cull follow the new shader unless set on the material.
bool Material::SetShader(std::string_view name) {
  const ShaderDef* shader = FindShader(name);
  if (!shader) {
    Log::Warning(Str("[Material] Unknown shader \"", name, "\" for ", name_));
    return false;
  }
  shader_ = shader;
  return true;
}

bool Material::HasProperty(std::string_view name) const { return shader_->Find(name) != nullptr; }

// A stored value is returned even if the shader lacks the property; 0 is left for names found in
// neither place.
float Material::GetFloat(std::string_view name) const {
  if (auto it = floats_.find(name); it != floats_.end()) return it->second;
  const ShaderProperty* p = shader_->Find(name);
  return p ? p->floatDefault : 0.0f;
}

void Material::SetFloat(std::string_view name, float value) {
  floats_.insert_or_assign(std::string(name), value);
}

// White is the last resort, so a missing colour leaves whatever it multiplies unchanged.
Color Material::GetColor(std::string_view name) const {
  if (auto it = colors_.find(name); it != colors_.end()) return it->second;
  const ShaderProperty* p = shader_->Find(name);
  return p ? p->colorDefault : Color::White();
}

void Material::SetColor(std::string_view name, const Color& value) {
  colors_.insert_or_assign(std::string(name), value);
}

// Textures have no shader default: null means either not set or set to null.
std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
  auto it = textures_.find(name);
  return it != textures_.end() ? it->second : nullptr;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
  textures_.insert_or_assign(std::string(name), std::move(texture));
}

Color Material::MainColor() const { return HasMainColor() ? GetColor(shader_->mainColor) : Color::White(); }

// Does nothing for a shader without a main colour, and MainColor then stays white.
void Material::SetMainColor(const Color& color) {
  if (HasMainColor()) SetColor(shader_->mainColor, color);
}

}  // namespace engine
