#pragma once
#include <memory>
#include <vector>

#include "platform/scene/engine_system.h"

namespace engine {

class Camera;
class DebugGuiRenderer;
class DebugLineRenderer;
class GameObject;

// Puts the debug GUI and the debug lines on the screen through the render system: a camera
// drawn after every other camera shows the GUI (on layer kLayer, far below the scene), and a
// renderer on the Default layer shows the lines to the scene's cameras. Its objects belong to
// no scene, so scene changes, searches and World::Reset never see them; they are made the
// first time something is shown and are switched off while there is nothing to show, so that
// they cost nothing and count in no render statistics then.
//
// Add it to the world with the other engine services: at the end of every frame it ends the
// GUI's frame and drops the lines whose time is up.
class DebugOverlay : public EngineSystem {
 public:
  static constexpr int kLayer = 31;

  static DebugOverlay& Get();
  ~DebugOverlay() override;

  // Switches each part on or off by whether there is something to show; called when the
  // first GUI command or line comes and when they are dropped.
  void Refresh();
  void EndFrame() override;

  // The camera that draws the GUI; none until something was shown.
  const Camera* GuiCamera() const { return camera_; }

 private:
  DebugOverlay();
  void MakeObjects();

  std::vector<std::shared_ptr<GameObject>> objects_;
  Camera* camera_ = nullptr;
  DebugGuiRenderer* gui_ = nullptr;
  DebugLineRenderer* lines_ = nullptr;
};

}  // namespace engine
