#pragma once
#include <cstdint>
#include <vector>

#include "platform/render/draw_item.h"
#include "platform/render/ray.h"
#include "platform/render/rect.h"
#include "platform/scene/behaviour.h"

namespace engine {

// A view of the scene. Cameras draw in ascending `depth`; each clears its viewport as its clear
// flags say, then draws the renderers on the layers of its culling mask that lie in its
// frustum and within its layer's cull distance. Screen points are pixels from the bottom-left
// corner of the screen; their z is a distance along the camera's forward axis.
class Camera : public Behaviour {
 public:
  static void DeclareType();

  static constexpr int kLayerCount = 32;

  float fieldOfView = 60.0f;  // vertical, degrees
  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the view's height in world units
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  uint32_t cullingMask = 0xFFFFFFFFu;
  float depth = 0.0f;
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
  // Viewport on the screen, in fractions of its size; may reach past the screen's edges.
  Rect rect{0, 0, 1, 1};
  // Per layer: renderers farther than this are not drawn; 0 uses the far clip distance.
  std::vector<float> layerCullDistances = std::vector<float>(kLayerCount, 0.0f);

  // The first enabled camera on an active object tagged "MainCamera"; none when there is none.
  static Camera* Main();
  // Every camera, created first first.
  static std::vector<Camera*> AllCameras();

  Rect PixelRect() const;
  float Aspect() const;
  Matrix4 WorldToCameraMatrix() const;
  Matrix4 ProjectionMatrix() const;

  Ray ScreenPointToRay(const Vector3& screenPoint) const;
  Vector3 ScreenToWorldPoint(const Vector3& screenPoint) const;
  Vector3 WorldToScreenPoint(const Vector3& worldPoint) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewportPoint) const;
  Vector3 WorldToViewportPoint(const Vector3& worldPoint) const;

  // The cull distance of a layer (its entry, or the far clip distance).
  float CullDistance(int layer) const;
  // What the backend needs to draw this camera into a frame of that size.
  CameraView BuildView(int frameWidth, int frameHeight) const;

  void OnCreate() override;
  void OnDestroy() override;

 private:
  // The view-space points on the near and far planes under a viewport point.
  void ViewportToView(float vx, float vy, Vector3& nearPoint, Vector3& farPoint) const;
  Matrix4 CameraToWorldMatrix() const;
};

}  // namespace engine
