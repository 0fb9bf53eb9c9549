/*
 * Makes the render module known to the engine: how to load its resources and which component types
 * exist. Each loader gets the file to read and the resource path, which serves for messages and
 * names, and answers a failure with null. Where nothing draws, textures and meshes are loaded in a
 * reduced form. The component types are declared after the scene types and the loaders, with base
 * types ahead of those that build on them.
 */
#include "platform/render/register_types.h"

#include "platform/base/log.h"
#include "platform/render/camera.h"
#include "platform/render/color_grade.h"
#include "platform/render/font.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_system.h"
#include "platform/render/render_interpolation.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/resources/json_asset.h"
#include "platform/resources/mesh_cache.h"
#include "platform/scene/register_types.h"

namespace engine {
namespace {

// Gives nothing both for an unreadable file and for bad JSON, but logs here just for the second;
// `what` names the kind of resource in that message.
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
  // "Models/Car" gives "Car"; a path without a slash is returned whole.
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool IsImage(const std::string& file) {
  for (const char* extension : {".png", ".jpg", ".jpeg"}) {
    const std::string e(extension);
    // The size check comes first because the subtraction would wrap around for a name shorter than
    // the extension. The comparison is case-sensitive, so "A.PNG" is no image here.
    if (file.size() >= e.size() && file.compare(file.size() - e.size(), e.size(), e) == 0) return true;
  }
  return false;
}

}  // namespace

void RegisterRenderResources() {
  Resources::RegisterLoader<Texture>({".png", ".jpg", ".jpeg"},
                                     [](const std::string& file, const std::string& path) {
                                       auto bytes = Resources::ReadFile(file);
                                       // Spelled out as a typed null, since a lambda whose return
                                       // type is deduced needs the same type in each return.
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
  // Materials, sprites and atlases all register ".json"; the resource type, not the extension,
  // tells them apart.
  Resources::RegisterLoader<Material>({".json"}, [](const std::string& file, const std::string& path) {
    auto json = ReadJson(file, path, "Material");
    auto material = json ? Material::FromJson(*json, path) : nullptr;
    // A name given in the JSON is kept; otherwise the last part of the path stands in.
    if (material && material->Name().empty()) material->SetName(LastPart(path));
    return material;
  });
  Resources::RegisterLoader<Mesh>({".obj"}, [](const std::string& file, const std::string& path) {
    auto data = LoadMeshFile(file, path);
    if (!data) return std::shared_ptr<Mesh>();
    // Drawing runs take the full mesh; the others go on to keep positions and triangles, enough
    // for code that needs the shape.
    if (!RenderSystem::NothingDraws()) return Mesh::FromData(*data);
    // What only drawing reads (normals, uvs, colours) a run that draws nothing does not keep.
    auto shape = std::make_shared<Mesh>();
    shape->SetVertices(std::move(data->positions));
    // SetTriangles takes a vector of int, so the indices are copied into one element by element.
    shape->SetTriangles(std::vector<int>(data->indices.begin(), data->indices.end()));
    return shape;
  });
  Resources::RegisterLoader<Sprite>(
      {".png", ".jpg", ".jpeg", ".json"}, [](const std::string& file, const std::string& path) {
        // An image becomes a sprite by itself; a JSON file describes one.
        if (IsImage(file)) {
          auto texture = Resources::Load<Texture>(path);
          if (!texture) return std::shared_ptr<Sprite>();
          // Clamping keeps filtering at the sprite's border from picking up colour from the
          // opposite edge.
          texture->SetWrap(TextureWrap::Clamp);
          // The whole image, so 256x128 pixels give {0, 0, 256, 128}. This also works where
          // nothing draws, as such a texture still has its size.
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
    // The bytes are moved, not copied, into the font.
    return bytes ? Font::FromTtf(std::move(*bytes), path) : nullptr;
  });
}

void RegisterRenderTypes() {
  // Comes first because MeshFilter names Component as its base; Renderer likewise goes ahead of
  // MeshRenderer and ParticleSystem, which name it as theirs. A new type belongs after its base.
  RegisterSceneTypes();
  RegisterRenderResources();
  Renderer::DeclareType();
  MeshFilter::DeclareType();
  MeshRenderer::DeclareType();
  SpriteRenderer::DeclareType();
  TextMesh::DeclareType();
  Camera::DeclareType();
  ColorGrade::DeclareType();
  Light::DeclareType();
  ParticleSystem::DeclareType();
  RenderInterpolation::DeclareType();
}

}  // namespace engine
