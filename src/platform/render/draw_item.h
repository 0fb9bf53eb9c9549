#pragma once
#include <cstdint>
#include <vector>

#include "platform/math/vector_math.h"
#include "platform/reflect/field_codec.h"

namespace engine {

class Mesh;
class Material;
class Texture;

enum class CameraClearFlags { Skybox, SolidColor, DepthOnly, Nothing };
// Enum fields are written by name.
bool ReadField(const Json& json, CameraClearFlags& value, LoadContext& context);
Json WriteField(const CameraClearFlags& value, SaveContext& context);

// One submesh to draw with one material, as collected from a renderer for one camera.
struct DrawItem {
  const Mesh* mesh = nullptr;
  int submesh = 0;
  const Material* material = nullptr;
  // Drawn instead of the material's "_MainTex" (a sprite's atlas, a font's glyphs).
  const Texture* mainTexture = nullptr;
  Matrix4 model{1.0f};
  // Multiplies the material's main colour (a sprite's or a text's colour).
  Color tint = Color::White();
  // The part of the texture the mesh's uvs span (a sprite inside its atlas).
  Vector4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};
  int sortingOrder = 0;
  float distance = 0.0f;  // from the camera to the renderer's bounds centre
  uint64_t sequence = 0;  // collection order, the last tie-break
};

// What a camera sees, as the backend needs it.
struct CameraView {
  Matrix4 view{1.0f};
  Matrix4 projection{1.0f};
  Matrix4 viewProjection{1.0f};
  Vector3 position{0.0f};
  Vector3 right{1, 0, 0};
  Vector3 up{0, 1, 0};
  Vector3 forward{0, 0, 1};
  // Pixel rectangle of the frame the camera draws into; may reach past its edges.
  int x = 0, y = 0, width = 1, height = 1;
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  Color background = Color::Black();
  const Material* sky = nullptr;
  // The camera's colour grade table (see ColorGrade); none draws colours as they are.
  const Texture* grade = nullptr;
};

enum class FogMode { Linear, Exponential, ExponentialSquared };
// Enum fields are written by name.
bool ReadField(const Json& json, FogMode& value, LoadContext& context);
Json WriteField(const FogMode& value, SaveContext& context);

// The scene's light, ambient and fog for one frame.
struct SceneLighting {
  Vector3 lightDirection{0, -1, 0};
  Color lightColor = Color::Black();
  Color ambient{0.2f, 0.2f, 0.2f, 1};
  bool fog = false;
  FogMode fogMode = FogMode::ExponentialSquared;
  Color fogColor{0.5f, 0.5f, 0.5f, 1};
  float fogDensity = 0.01f;
  float fogStart = 0.0f;
  float fogEnd = 300.0f;
};

}  // namespace engine
