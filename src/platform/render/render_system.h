#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/draw_item.h"
#include "platform/render/image_codec.h"
#include "platform/render/render_backend.h"
#include "platform/render/window.h"
#include "platform/scene/engine_system.h"

namespace engine {

class Camera;

enum class RenderMode {
  Window,     // a window on the desktop
  Offscreen,  // a hidden window: pictures for screenshots and tests
  None,       // headless: no window, no GL; components work, nothing is drawn
};

struct RenderConfig {
  RenderMode mode = RenderMode::Window;
  WindowSettings window;
};

// Counts of the last frame drawn.
struct RenderStats {
  int cameras = 0;
  int drawn = 0;   // draw items
  int64_t triangles = 0;  // in the items drawn
  int culled = 0;  // renderers left out by mask, distance or frustum
};

// The rendering service: every frame (its Render step, after the late update) it advances the
// particle systems and, when there is a GPU, draws every enabled camera in depth order. With
// vsync on, a window's swap interval follows Time::TargetFrameRate(). Add it to the world after
// the physics, so that its fixed step records the stepped poses for RenderInterpolation, and
// call Shutdown before leaving main.
class RenderSystem : public EngineSystem {
 public:
  static RenderSystem& Get();
  ~RenderSystem() override;

  // Opens the window or offscreen context. When no GL 3.3 context can be made the system logs
  // why and goes on without drawing; returns whether it draws.
  bool Start(const RenderConfig& config);
  // Draws through `backend` into a frame of that size (tests, other devices).
  void StartWith(std::unique_ptr<RenderBackend> backend, int width, int height);
  // Closes the window and frees the GPU; the system then draws nothing.
  void Shutdown();
  bool HasGpu() const { return backend_ != nullptr; }
  // A headless run with no GPU (no screenshot to take): nothing made for drawing is ever drawn.
  static bool NothingDraws();
  Window* GetWindow() const { return window_.get(); }

  void BeginFrame() override;
  void FixedStep() override;
  void Render() override;

  // Draws the scene as it stands now into the frame (without advancing anything).
  void DrawFrame();
  // The last frame's pixels; none without a GPU or before the first frame.
  std::optional<Image> ReadFrame();
  // Writes the last frame (drawing one first if none was drawn) to a PNG file; false, logged,
  // without a GPU or when the file cannot be written.
  bool SaveScreenshot(const std::string& path);

  const RenderStats& LastStats() const { return stats_; }
  // Applies the scene's "settings" (RenderSettings) when a scene becomes active.
  void SceneLoaded(const std::string& name);

 private:
  RenderSystem();
  void DrawCamera(const Camera& camera, const SceneLighting& lighting, int width, int height);

  std::unique_ptr<Window> window_;
  std::unique_ptr<RenderBackend> backend_;
  int width_ = 1280;
  int height_ = 720;
  bool drewFrame_ = false;
  RenderMode mode_ = RenderMode::None;
  bool vsyncWanted_ = false;
  int appliedFrameRate_ = 0;  // the target frame rate the swap interval was last chosen for
  RenderStats stats_;
  std::vector<DrawItem> items_;
};

}  // namespace engine
