/*
 * Runs the drawn side of a frame: BeginFrame and FixedStep keep interpolated poses up to date, and
 * Render simulates particles and then draws. DrawFrame clears the visible flags, takes the
 * lighting once and passes the active cameras by depth to DrawCamera, which culls renderers,
 * collects their items, sorts them and feeds the backend. Start or StartWith must supply a backend
 * first; without one DrawFrame, ReadFrame and SaveScreenshot return early. Loading a scene applies
 * its RenderSettings through the sceneLoaded event.
 */
#include "platform/render/render_system.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/base/log.h"
#include "platform/base/runtime_platform.h"
#include "platform/render/camera.h"
#include "platform/render/gl_backend.h"
#include "platform/render/light.h"
#include "platform/render/mesh.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_interpolation.h"
#include "platform/render/render_registry.h"
#include "platform/render/render_settings.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/scene/game_object.h"
#include "platform/scenes/scene_manager.h"
#include "platform/time/game_time.h"

namespace engine {
namespace {

using Planes = std::array<Vector4, 6>;

// Takes the six clip planes from the rows of the view-projection matrix: a point is inside when -w
// <= x <= w, which gives row 3 + row 0 >= 0 and row 3 - row 0 >= 0, and likewise for y and z. The
// matrix is indexed column first, so a row is gathered across four columns.
Planes FrustumPlanes(const Matrix4& m) {
  auto row = [&](int i) { return Vector4(m[0][i], m[1][i], m[2][i], m[3][i]); };
  return {row(3) + row(0), row(3) - row(0), row(3) + row(1),
          row(3) - row(1), row(3) + row(2), row(3) - row(2)};
}

bool OutsideFrustum(const Planes& planes, const Bounds& bounds) {
  for (const Vector4& p : planes) {
    // The box's half size along the plane normal. The planes are not normalized, but both sides of
    // the test scale alike. For plane (1, 0, 0, 5), a box centred at x = -7 gives -2: with extent
    // 1 it is outside, with extent 3 it is kept.
    const float reach = bounds.extents.x * std::fabs(p.x) + bounds.extents.y * std::fabs(p.y) +
                        bounds.extents.z * std::fabs(p.z);
    if (p.x * bounds.center.x + p.y * bounds.center.y + p.z * bounds.center.z + p.w < -reach) return true;
  }
  return false;
}

// Orders by queue first. From 2500 up, sortingOrder decides and then far before near, so blended
// items cover what lies behind them; below 2500, near comes before far, so depth testing can
// reject hidden pixels. The sequence number settles ties by submission order. Items need a
// material, as the queue is read from it.
bool DrawsBefore(const DrawItem& a, const DrawItem& b) {
  const int qa = a.material->RenderQueue(), qb = b.material->RenderQueue();
  if (qa != qb) return qa < qb;
  if (qa >= 2500) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    if (a.distance != b.distance) return a.distance > b.distance;
  } else if (a.distance != b.distance) {
    return a.distance < b.distance;
  }
  return a.sequence < b.sequence;
}

SceneLighting CurrentLighting() {
  const RenderSettings& settings = RenderSettings::Current();
  SceneLighting lighting;
  lighting.ambient = settings.ambientLight;
  lighting.fog = settings.fog;
  lighting.fogMode = settings.fogMode;
  lighting.fogColor = settings.fogColor;
  lighting.fogDensity = settings.fogDensity;
  lighting.fogStart = settings.fogStartDistance;
  lighting.fogEnd = settings.fogEndDistance;
  if (const Light* light = Light::Active()) {
    lighting.lightDirection = light->transform().Forward();
    lighting.lightColor = Color(light->color.r * light->intensity, light->color.g * light->intensity,
                                light->color.b * light->intensity, 1.0f);
  }
  return lighting;
}

}  // namespace

RenderSystem& RenderSystem::Get() {
  static RenderSystem system;
  return system;
}

bool RenderSystem::NothingDraws() { return Platform::IsHeadless() && !Get().HasGpu(); }

RenderSystem::RenderSystem() { SceneManager::Get().sceneLoaded.Add(this, &RenderSystem::SceneLoaded); }

RenderSystem::~RenderSystem() {
  SceneManager::Get().sceneLoaded.Remove(this, &RenderSystem::SceneLoaded);
  Shutdown();
}

bool RenderSystem::Start(const RenderConfig& config) {
  // Comes before mode_ is set, because Shutdown puts it back to None.
  Shutdown();
  mode_ = config.mode;
  width_ = std::max(config.window.width, 1);
  height_ = std::max(config.window.height, 1);
  Screen::SetSize(width_, height_);
  if (config.mode == RenderMode::None) return false;
  WindowSettings settings = config.window;
  if (config.mode == RenderMode::Offscreen) {
    settings.hidden = true;
    settings.resizable = false;
    settings.vsync = false;
  }
  std::string error;
  window_ = Window::Create(settings, &error);
  if (!window_) {
    Log::Error(Str("[Render] Drawing nothing: ", error));
    mode_ = RenderMode::None;
    Screen::SetSize(width_, height_);
    return false;
  }
  backend_ = std::make_unique<GlBackend>(*window_);
  vsyncWanted_ = settings.vsync;
  // With vsync wanted on a visible window, the next BeginFrame then applies any nonzero target
  // rate.
  appliedFrameRate_ = 0;
  return true;
}

void RenderSystem::StartWith(std::unique_ptr<RenderBackend> backend, int width, int height) {
  Shutdown();
  backend_ = std::move(backend);
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
  Screen::SetSize(width_, height_);
}

void RenderSystem::Shutdown() {
  // The GL backend was built on *window_, so it is released while the window still exists.
  backend_.reset();
  window_.reset();
  drewFrame_ = false;
  mode_ = RenderMode::None;
}

void RenderSystem::BeginFrame() {
  if (window_ && mode_ == RenderMode::Window && vsyncWanted_ && Time::TargetFrameRate() != appliedFrameRate_) {
    appliedFrameRate_ = Time::TargetFrameRate();
    window_->ApplyTargetFrameRate(appliedFrameRate_);
  }
  for (RenderInterpolation* interpolation : RenderRegistry::Get().interpolations.Items()) {
    if (interpolation) interpolation->BeginFrame();
  }
}

void RenderSystem::FixedStep() {
  for (RenderInterpolation* interpolation : RenderRegistry::Get().interpolations.Items()) {
    if (interpolation && interpolation->HasOwner() && interpolation->gameObject().ActiveInHierarchy()) {
      interpolation->RecordFixedPose();
    }
  }
}

void RenderSystem::Render() {
  // Particles are only ever seen.
  if (NothingDraws()) return;
  const float delta = Time::DeltaTime();
  // A system may start or stop others while it runs; the list is copied first.
  const std::vector<ParticleSystem*> systems = RenderRegistry::Get().particleSystems.Items();
  for (ParticleSystem* system : systems) {
    if (system && !system->IsDestroyed() && system->gameObject().ActiveInHierarchy()) system->Simulate(delta);
  }
  // On a platform that is not headless, particles advance even when there is no backend to draw
  // them.
  if (backend_) DrawFrame();
}

void RenderSystem::DrawFrame() {
  if (!backend_) return;
  int width = width_, height = height_;
  if (window_) {
    const Rect area = window_->PictureArea();
    width = static_cast<int>(area.width);
    height = static_cast<int>(area.height);
  }
  stats_ = RenderStats{};
  // Cleared once per frame and not per camera, so a renderer that one camera shows stays visible
  // when a later camera culls it.
  for (Renderer* renderer : RenderRegistry::Get().renderers.Items()) {
    if (renderer) renderer->SetVisible(false);
  }
  backend_->BeginFrame(width, height);
  const SceneLighting lighting = CurrentLighting();
  std::vector<Camera*> cameras;
  for (Camera* camera : RenderRegistry::Get().cameras.Items()) {
    if (camera && camera->IsActiveAndEnabled()) cameras.push_back(camera);
  }
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  for (const Camera* camera : cameras) DrawCamera(*camera, lighting, width, height);
  backend_->EndFrame();
  drewFrame_ = true;
  if (window_) window_->ClearRedraw();
}

void RenderSystem::DrawCamera(const Camera& camera, const SceneLighting& lighting, int width, int height) {
  ++stats_.cameras;
  const CameraView view = camera.BuildView(width, height);
  backend_->BeginCamera(view, lighting);
  const Planes planes = FrustumPlanes(view.viewProjection);
  items_.clear();
  uint64_t sequence = 0;
  DrawContext context{view, items_, sequence};
  for (Renderer* renderer : RenderRegistry::Get().renderers.Items()) {
    if (!renderer || !renderer->IsDrawable()) continue;
    const int layer = renderer->gameObject().Layer();
    // The range check comes before the shift, as shifting a 32-bit value by 32 or more is
    // undefined. Layer 5 is tested against mask bit 1 << 5 = 32. The culled count is per camera,
    // so two cameras can count one renderer twice.
    if (layer < 0 || layer >= 32 || !(camera.cullingMask & (1u << layer))) {
      ++stats_.culled;
      continue;
    }
    const Bounds bounds = renderer->WorldBounds();
    const float reach = camera.CullDistance(layer);
    if (bounds.SqrDistance(view.position) > reach * reach || OutsideFrustum(planes, bounds)) {
      ++stats_.culled;
      continue;
    }
    renderer->CollectDraws(context);
    renderer->SetVisible(true);
  }
  std::stable_sort(items_.begin(), items_.end(), DrawsBefore);
  for (const DrawItem& item : items_) {
    backend_->Draw(item);
    // Three indices make a triangle, so 36 indices count as 12; an item without a mesh still goes
    // to the backend but adds none.
    stats_.triangles += static_cast<int64_t>(item.mesh ? item.mesh->Triangles(item.submesh).size() / 3 : 0);
  }
  stats_.drawn += static_cast<int>(items_.size());
}

std::optional<Image> RenderSystem::ReadFrame() {
  if (!backend_) return std::nullopt;
  return backend_->ReadFrame();
}

bool RenderSystem::SaveScreenshot(const std::string& path) {
  if (!backend_) {
    Log::Error(Str("[Render] No screenshot ", path, ": nothing is drawn without a GPU"));
    return false;
  }
  // An earlier frame is reused as it stands, even if the scene has changed since.
  if (!drewFrame_) DrawFrame();
  auto image = ReadFrame();
  if (!image || !WritePng(path, *image)) {
    Log::Error(Str("[Render] Could not write the screenshot ", path));
    return false;
  }
  Log::Info(Str("[Render] Screenshot ", image->width, "x", image->height, " written to ", path));
  return true;
}

void RenderSystem::SceneLoaded(const std::string& name) {
  RenderSettings::Apply(SceneManager::Get().ActiveSceneSettings(), "Scenes/" + name);
}

}  // namespace engine
