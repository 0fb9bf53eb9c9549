#include "platform/render/debug_overlay.h"

#include <limits>

#include "platform/render/camera.h"
#include "platform/render/debug_gui.h"
#include "platform/render/debug_gui_renderer.h"
#include "platform/render/debug_line_renderer.h"
#include "platform/render/debug_lines.h"
#include "platform/render/render_registry.h"
#include "platform/render/screen.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace engine {
namespace {

// Where the GUI lies: out of reach of the scene's cameras and the scene out of the GUI's.
const Vector3 kGuiOrigin(0.0f, -10000.0f, 0.0f);

}  // namespace

DebugOverlay& DebugOverlay::Get() {
  static DebugOverlay overlay;
  return overlay;
}

DebugOverlay::DebugOverlay() {
  // Made first, so that they are still there when the overlay's objects go at exit.
  World::Get();
  RenderRegistry::Get();
}

DebugOverlay::~DebugOverlay() {
  // No world destroys these objects: they leave the render registry here.
  for (const auto& object : objects_) {
    for (const auto& component : object->Components()) component->OnDestroy();
  }
}

void DebugOverlay::MakeObjects() {
  if (camera_) return;
  auto cameraObject = std::make_shared<GameObject>("Debug GUI Camera");
  camera_ = cameraObject->AddComponent<Camera>();
  camera_->orthographic = true;
  camera_->nearClipPlane = 0.1f;
  camera_->farClipPlane = 10.0f;
  camera_->clearFlags = CameraClearFlags::DepthOnly;
  camera_->cullingMask = 1u << kLayer;
  camera_->depth = std::numeric_limits<float>::max();
  camera_->SetEnabled(false);

  auto guiObject = std::make_shared<GameObject>("Debug GUI");
  guiObject->SetLayer(kLayer);
  guiObject->transform().SetPosition(kGuiOrigin);
  gui_ = guiObject->AddComponent<DebugGuiRenderer>();
  gui_->camera = camera_;
  gui_->SetEnabled(false);

  auto linesObject = std::make_shared<GameObject>("Debug Lines");
  lines_ = linesObject->AddComponent<DebugLineRenderer>();
  lines_->SetEnabled(false);

  objects_ = {cameraObject, guiObject, linesObject};
}

void DebugOverlay::Refresh() {
  const bool gui = !DebugGui::Commands().empty(), lines = !DebugLines::Lines().empty();
  if (!gui && !lines && !camera_) return;
  MakeObjects();
  if (gui) {
    const float width = static_cast<float>(Screen::Width()), height = static_cast<float>(Screen::Height());
    camera_->orthographicSize = height * 0.5f;
    camera_->transform().SetPosition(kGuiOrigin + Vector3(width * 0.5f, height * 0.5f, -1.0f));
  }
  camera_->SetEnabled(gui);
  gui_->SetEnabled(gui);
  lines_->SetEnabled(lines);
}

void DebugOverlay::EndFrame() {
  DebugGui::EndFrame();
  DebugLines::EndFrame();
  Refresh();
}

}  // namespace engine
