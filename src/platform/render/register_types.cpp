#include "platform/render/register_types.h"

#include "platform/base/log.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/camera.h"
#include "platform/render/color_grade.h"
#include "platform/render/font.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_system.h"
#include "platform/render/render_interpolation.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/resources/json_asset.h"
#include "platform/resources/mesh_data.h"
#include "platform/scene/register_types.h"

namespace engine {
namespace {

std::optional<Json> ReadJson(const std::string& file, const std::string& path, const char* what) {
  auto text = Resources::ReadFile(file);
  if (!text) return std::nullopt;
  std::string error;
  auto json = ParseJson(*text, &error);
  if (!json) Log::Error(Str("[Resources] ", what, " ", path, " is not valid JSON: ", error));
  return json;
}

std::string LastPart(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool IsImage(const std::string& file) {
  for (const char* extension : {".png", ".jpg", ".jpeg"}) {
    const std::string e(extension);
    if (file.size() >= e.size() && file.compare(file.size() - e.size(), e.size(), e) == 0) return true;
  }
  return false;
}

}  // namespace

void RegisterRenderResources() {
  Resources::RegisterLoader<Texture>({".png", ".jpg", ".jpeg"},
                                     [](const std::string& file, const std::string& path) {
                                       auto bytes = Resources::ReadFile(file);
                                       if (!bytes) return std::shared_ptr<Texture>();
                                       std::string error;
                                       // Where nothing draws, the size is all anyone reads.
                                       auto image = RenderSystem::NothingDraws() ? DecodeImageSize(*bytes, &error)
                                                                                 : DecodeImage(*bytes, &error);
                                       if (!image) {
                                         Log::Error(Str("[Resources] Texture ", path, ": ", error));
                                         return std::shared_ptr<Texture>();
                                       }
                                       return std::make_shared<Texture>(std::move(*image));
                                     });
  Resources::RegisterLoader<Material>({".json"}, [](const std::string& file, const std::string& path) {
    auto json = ReadJson(file, path, "Material");
    auto material = json ? Material::FromJson(*json, path) : nullptr;
    if (material && material->Name().empty()) material->SetName(LastPart(path));
    return material;
  });
  Resources::RegisterLoader<Mesh>({".obj"}, [](const std::string& file, const std::string& path) {
    auto text = Resources::ReadFile(file);
    if (!text) return std::shared_ptr<Mesh>();
    std::string reason;
    auto data = ParseObj(*text, &reason);
    if (!data) {
      Log::Error(Str("[Resources] Mesh ", path, ": ", reason));
      return std::shared_ptr<Mesh>();
    }
    return Mesh::FromData(*data);
  });
  Resources::RegisterLoader<Sprite>(
      {".png", ".jpg", ".jpeg", ".json"}, [](const std::string& file, const std::string& path) {
        if (IsImage(file)) {
          auto texture = Resources::Load<Texture>(path);
          if (!texture) return std::shared_ptr<Sprite>();
          texture->SetWrap(TextureWrap::Clamp);
          const Rect whole{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
          return std::make_shared<Sprite>(texture, whole, Vector2(0.5f), 100.0f, LastPart(path));
        }
        auto json = ReadJson(file, path, "Sprite");
        return json ? Sprite::FromJson(*json, path) : nullptr;
      });
  Resources::RegisterLoader<SpriteAtlas>({".json"}, [](const std::string& file, const std::string& path) {
    auto json = ReadJson(file, path, "Sprite atlas");
    return json ? SpriteAtlas::FromJson(*json, path) : nullptr;
  });
  Resources::RegisterLoader<Font>({".ttf", ".otf"}, [](const std::string& file, const std::string& path) {
    auto bytes = Resources::ReadFile(file);
    return bytes ? Font::FromTtf(std::move(*bytes), path) : nullptr;
  });
}

void RegisterRenderTypes() {
  RegisterSceneTypes();
  RegisterRenderResources();
  Reflect<Renderer>("Renderer")
      .Base<Component>()
      .Field("enabled", &Renderer::enabled_)
      .Field("sortingOrder", &Renderer::sortingOrder)
      .Field("materials", &Renderer::materials_);
  Reflect<MeshFilter>("MeshFilter")
      .Base<Component>()
      .Field("mesh", &MeshFilter::mesh_)
      .Field("primitive", &MeshFilter::primitive_);
  Reflect<MeshRenderer>("MeshRenderer").Base<Renderer>();
  Reflect<SpriteRenderer>("SpriteRenderer")
      .Base<Renderer>()
      .Field("sprite", &SpriteRenderer::sprite)
      .Field("color", &SpriteRenderer::color)
      .Field("flipX", &SpriteRenderer::flipX)
      .Field("flipY", &SpriteRenderer::flipY);
  Reflect<TextMesh>("TextMesh")
      .Base<Renderer>()
      .Field("text", &TextMesh::text)
      .Field("font", &TextMesh::font)
      .Field("bold", &TextMesh::bold)
      .Field("fontSize", &TextMesh::fontSize)
      .Field("characterSize", &TextMesh::characterSize)
      .Field("lineSpacing", &TextMesh::lineSpacing)
      .Field("anchor", &TextMesh::anchor)
      .Field("alignment", &TextMesh::alignment)
      .Field("color", &TextMesh::color);
  Reflect<Camera>("Camera")
      .Base<Behaviour>()
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("orthographic", &Camera::orthographic)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("cullingMask", &Camera::cullingMask)
      .Field("depth", &Camera::depth)
      .Field("clearFlags", &Camera::clearFlags)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("rect", &Camera::rect)
      .Field("layerCullDistances", &Camera::layerCullDistances);
  Reflect<ColorGrade>("ColorGrade").Base<Behaviour>().Field("lut", &ColorGrade::lut);
  Reflect<Light>("Light")
      .Base<Behaviour>()
      .Field("color", &Light::color)
      .Field("intensity", &Light::intensity);
  Reflect<ParticleSystem>("ParticleSystem")
      .Base<Renderer>()
      .Field("duration", &ParticleSystem::duration)
      .Field("looping", &ParticleSystem::looping)
      .Field("playOnAwake", &ParticleSystem::playOnAwake)
      .Field("startLifetime", &ParticleSystem::startLifetime)
      .Field("startSpeed", &ParticleSystem::startSpeed)
      .Field("startSize", &ParticleSystem::startSize)
      .Field("startRotation", &ParticleSystem::startRotation)
      .Field("startColor", &ParticleSystem::startColor)
      .Field("endColor", &ParticleSystem::endColor)
      .Field("endSizeFactor", &ParticleSystem::endSizeFactor)
      .Field("gravityModifier", &ParticleSystem::gravityModifier)
      .Field("drag", &ParticleSystem::drag)
      .Field("emissionRate", &ParticleSystem::emissionRate)
      .Field("bursts", &ParticleSystem::bursts)
      .Field("shape", &ParticleSystem::shape)
      .Field("shapeRadius", &ParticleSystem::shapeRadius)
      .Field("shapeAngle", &ParticleSystem::shapeAngle)
      .Field("simulationSpace", &ParticleSystem::simulationSpace)
      .Field("maxParticles", &ParticleSystem::maxParticles)
      .Field("renderMode", &ParticleSystem::renderMode)
      .Field("lengthScale", &ParticleSystem::lengthScale)
      .Field("velocityScale", &ParticleSystem::velocityScale)
      .Field("randomSeed", &ParticleSystem::randomSeed)
      .Method("Play", &ParticleSystem::Play)
      .Method("Clear", &ParticleSystem::Clear);
  Reflect<RenderInterpolation>("RenderInterpolation").Base<Component>();
}

}  // namespace engine
