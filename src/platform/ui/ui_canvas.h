#pragma once
#include "platform/math/vector_math.h"
#include "platform/render/draw_item.h"
#include "platform/render/rect.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

namespace engine {

class Camera;
class GameObject;
class UiRect;

// The root of a screen-space interface. Its rectangle is the whole screen, `referenceHeight`
// canvas units tall and as wide as the screen's aspect makes it, but at least `minimumWidth`
// wide (a narrow screen shows the interface smaller rather than cut off). The layout pass places the
// rectangles below it (forced at any time with ForceUpdateCanvases, else once a frame before
// drawing) and gives each graphic its draw order; an orthographic camera of its own draws the
// "UI" layer on top of the scene's cameras.
//
// The canvas sits far below the world's origin so that no scene camera sees it.
class UiCanvas : public Behaviour {
 public:
  static void DeclareType();
  float referenceHeight = 720.0f;
  float minimumWidth = 0.0f;
  // Draw order of the first graphic; canvases on top of others start higher.
  int sortingOrder = 1000;
  float cameraDepth = 100.0f;
  CameraClearFlags clearFlags = CameraClearFlags::DepthOnly;
  Color backgroundColor = Color::Black();
  Vector3 worldOrigin{0.0f, -10000.0f, 0.0f};

  Vector2 Size() const;
  // A screen point (pixels from the bottom-left) in canvas units.
  Vector2 ScreenToCanvas(Vector2 screenPoint) const;
  Vector2 CanvasToScreen(Vector2 canvasPoint) const;

  // Lays out every canvas now.
  static void ForceUpdateCanvases();
  void LayOut();

  void OnCreate() override;
  void LateUpdate() override;

 private:
  void LayOutNode(GameObject& object, const Rect& parent, std::optional<Rect> clip, int& order);
  void PlaceCamera();

  Ref<Camera> camera_;
};

}  // namespace engine
