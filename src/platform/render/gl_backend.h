#pragma once
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/render/render_backend.h"
#include "platform/render/shader_catalog.h"

namespace engine {

class Window;

// Draws with OpenGL 3.3 core into a frame buffer of its own, which is then copied into the
// window (inside its picture area) and kept for reading back. Needs the window's context current.
class GlBackend : public RenderBackend {
 public:
  // `window` may be hidden; it must outlive the backend.
  explicit GlBackend(Window& window);
  ~GlBackend() override;

  void BeginFrame(int width, int height) override;
  void BeginCamera(const CameraView& view, const SceneLighting& lighting) override;
  void Draw(const DrawItem& item) override;
  void EndFrame() override;
  std::optional<Image> ReadFrame() override;

 private:
  struct Program;
  // The source switches a program is built with besides its shader's features.
  static constexpr unsigned kGraded = 1;
  static constexpr unsigned kFogLinear = 2;
  static constexpr unsigned kFogExp = 4;
  static constexpr unsigned kFogExp2 = 8;
  static constexpr unsigned kPlain = 16;     // no texture but white: the texel is not looked up
  static constexpr unsigned kPanorama = 32;  // a sky drawn from a panorama texture rather than three colours
  static std::string VariantDefines(unsigned variant);
  // The variant a surface shader draws `item` with under this camera and lighting.
  unsigned SurfaceVariant(const ShaderDef& shader, const DrawItem& item) const;
  Program* ProgramFor(const ShaderDef& shader, unsigned variant);
  Program* SkyProgram(unsigned variant);
  // Points a program at the camera's grade table, which BeginCamera bound on its own unit.
  void BindGrade(Program& program);
  unsigned GradeTextureId(const Texture& lut);
  void DrawSky(const Material& sky, bool behind);
  // The sky of a camera whose depth starts cleared waits until its opaque, depth-writing items
  // are drawn, and then fills only the pixels they left: on a software renderer its per-pixel
  // direction maths is the dearest part of a frame.
  void DrawPendingSky();
  void EnsureTarget(int width, int height);
  unsigned TextureId(const Texture* texture);
  void BindMesh(const Mesh& mesh, const DrawItem& item, int& count, size_t& offset, bool& drawable);

  Window& window_;
  unsigned framebuffer_ = 0;
  unsigned colorBuffer_ = 0;
  unsigned depthBuffer_ = 0;
  int targetWidth_ = 0;
  int targetHeight_ = 0;
  bool framed_ = false;
  unsigned emptyVao_ = 0;
  // Each shader in each variant drawn so far; one that failed to build is kept empty.
  std::map<std::pair<const ShaderDef*, unsigned>, std::unique_ptr<Program>> programs_;
  std::map<unsigned, std::unique_ptr<Program>> skies_;
  const Material* pendingSky_ = nullptr;
  CameraView camera_;
  SceneLighting lighting_;
  // Grade tables of the wrong shape, logged once each.
  std::unordered_set<const Texture*> badGrades_;
};

}  // namespace engine
