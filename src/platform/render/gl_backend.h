#pragma once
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
  Program* ProgramFor(const ShaderDef& shader, bool graded);
  Program* SkyProgram(bool graded);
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
  // Each shader with and without the colour grade.
  std::unordered_map<const ShaderDef*, std::unique_ptr<Program>> programs_[2];
  std::unique_ptr<Program> sky_[2];
  bool skyFailed_[2] = {false, false};
  const Material* pendingSky_ = nullptr;
  CameraView camera_;
  SceneLighting lighting_;
  // Grade tables of the wrong shape, logged once each.
  std::unordered_set<const Texture*> badGrades_;
};

}  // namespace engine
