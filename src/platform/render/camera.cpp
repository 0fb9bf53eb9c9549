/*
 * Turns a camera's settings and its object's transform into matrices, converts points between
 * viewport, screen and world space, and packs what a frame needs into a CameraView. The camera
 * looks along its positive z axis, and clip depth runs from -1 to 1. Viewport coordinates go from
 * 0 to 1 across the camera's rect, screen coordinates are pixels, and the z of a converted point
 * is its depth in front of the camera. The conversions share PixelRect, ViewportToView and the
 * matrix methods, so they agree with each other.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/color_grade.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/render_registry.h"
#include "platform/render/render_settings.h"
#include "platform/render/screen.h"
#include "platform/scene/game_object.h"

namespace engine {

// The first match in registry order wins; null when no active camera carries the tag.
Camera* Camera::Main() {
  for (Camera* camera : RenderRegistry::Get().cameras.Items()) {
    if (camera && camera->IsActiveAndEnabled() && camera->gameObject().CompareTag("MainCamera"))
      return camera;
  }
  return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
  std::vector<Camera*> cameras;
  // Disabled cameras are listed too, since registration lasts from creation to destruction and
  // does not follow enabling.
  for (Camera* camera : RenderRegistry::Get().cameras.Items()) {
    if (camera) cameras.push_back(camera);
  }
  return cameras;
}

void Camera::OnCreate() { RenderRegistry::Get().cameras.Add(this); }
void Camera::OnDestroy() { RenderRegistry::Get().cameras.Remove(this); }

Rect Camera::PixelRect() const {
  const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
  return Rect{rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

float Camera::Aspect() const {
  const Rect pixels = PixelRect();
  // A rect covering half the width of a 1920 by 1080 screen gives 960 / 1080 = 0.889. The fallback
  // avoids dividing by a zero height.
  return pixels.height > 0 ? pixels.width / pixels.height : 1.0f;
}

Matrix4 Camera::CameraToWorldMatrix() const {
  // Scale is left out, so a scaled object does not stretch the view and depths stay in world
  // units.
  return glm::translate(Matrix4(1.0f), transform().Position()) * glm::mat4_cast(transform().Rotation());
}

Matrix4 Camera::WorldToCameraMatrix() const { return glm::inverse(CameraToWorldMatrix()); }

Matrix4 Camera::ProjectionMatrix() const {
  // These limits keep the projection from dividing by zero: the aspect and near plane stay
  // positive, and the far plane stays beyond the near one.
  const float aspect = std::max(Aspect(), 1e-4f);
  const float nearPlane = std::max(nearClipPlane, 1e-4f);
  const float farPlane = std::max(farClipPlane, nearPlane + 1e-3f);
  if (orthographic) {
    // The size is half the visible height: 5 at an aspect of 2 shows an area 20 wide and 10 high.
    const float h = orthographicSize, w = orthographicSize * aspect;
    return glm::orthoLH_NO(-w, w, -h, h, nearPlane, farPlane);
  }
  const float fov = math::Clamp(fieldOfView, 0.01f, 179.0f) * math::kDeg2Rad;
  return glm::perspectiveLH_NO(fov, aspect, nearPlane, farPlane);
}

// Unprojects the same viewport position at clip depths -1 and 1, which are the near and far
// planes. The division by w undoes the perspective.
void Camera::ViewportToView(float vx, float vy, Vector3& nearPoint, Vector3& farPoint) const {
  const Matrix4 inverse = glm::inverse(ProjectionMatrix());
  const float nx = vx * 2.0f - 1.0f, ny = vy * 2.0f - 1.0f;
  const Vector4 n = inverse * Vector4(nx, ny, -1.0f, 1.0f);
  const Vector4 f = inverse * Vector4(nx, ny, 1.0f, 1.0f);
  nearPoint = Vector3(n) / n.w;
  farPoint = Vector3(f) / f.w;
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewportPoint) const {
  Vector3 nearPoint, farPoint;
  ViewportToView(viewportPoint.x, viewportPoint.y, nearPoint, farPoint);
  const float span = farPoint.z - nearPoint.z;
  // Depth is measured along the view axis, not along the ray. With planes at 1 and 101, a z of 11
  // gives t = 0.1; a z outside the planes extrapolates along the same line.
  const float t = span != 0.0f ? (viewportPoint.z - nearPoint.z) / span : 0.0f;
  const Vector3 view = nearPoint + (farPoint - nearPoint) * t;
  return Vector3(CameraToWorldMatrix() * Vector4(view, 1.0f));
}

Vector3 Camera::WorldToViewportPoint(const Vector3& worldPoint) const {
  const Vector4 view = WorldToCameraMatrix() * Vector4(worldPoint, 1.0f);
  const Vector4 clip = ProjectionMatrix() * view;
  // In perspective, w equals the view depth, so it is 0 for a point level with the camera, which
  // is reported at the centre. Behind the camera w is negative and mirrors x and y, so callers
  // need to check the sign of z.
  if (clip.w == 0.0f) return Vector3(0.5f, 0.5f, view.z);
  return Vector3(clip.x / clip.w * 0.5f + 0.5f, clip.y / clip.w * 0.5f + 0.5f, view.z);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screenPoint) const {
  const Rect pixels = PixelRect();
  // An empty rect has no viewport position to compute, so the camera's own position is returned.
  if (pixels.width <= 0 || pixels.height <= 0) return transform().Position();
  return ViewportToWorldPoint(Vector3((screenPoint.x - pixels.x) / pixels.width,
                                      (screenPoint.y - pixels.y) / pixels.height, screenPoint.z));
}

Vector3 Camera::WorldToScreenPoint(const Vector3& worldPoint) const {
  const Rect pixels = PixelRect();
  const Vector3 v = WorldToViewportPoint(worldPoint);
  return Vector3(pixels.x + v.x * pixels.width, pixels.y + v.y * pixels.height, v.z);
}

Ray Camera::ScreenPointToRay(const Vector3& screenPoint) const {
  const Rect pixels = PixelRect();
  // An empty rect aims the ray through the middle of the view.
  const float vx = pixels.width > 0 ? (screenPoint.x - pixels.x) / pixels.width : 0.5f;
  const float vy = pixels.height > 0 ? (screenPoint.y - pixels.y) / pixels.height : 0.5f;
  Vector3 nearPoint, farPoint;
  ViewportToView(vx, vy, nearPoint, farPoint);
  const Matrix4 toWorld = CameraToWorldMatrix();
  // The ray starts on the near plane rather than at the camera, and the z of the screen point
  // plays no part.
  const Vector3 origin = Vector3(toWorld * Vector4(nearPoint, 1.0f));
  const Vector3 end = Vector3(toWorld * Vector4(farPoint, 1.0f));
  return Ray{origin, math::Normalized(end - origin)};
}

float Camera::CullDistance(int layer) const {
  // A layer outside the list, or one whose entry is 0 or less, falls back to the far plane.
  if (layer >= 0 && static_cast<size_t>(layer) < layerCullDistances.size() && layerCullDistances[layer] > 0) {
    return layerCullDistances[layer];
  }
  return farClipPlane;
}

CameraView Camera::BuildView(int frameWidth, int frameHeight) const {
  CameraView view;
  view.view = WorldToCameraMatrix();
  view.projection = ProjectionMatrix();
  view.viewProjection = view.projection * view.view;
  view.position = transform().Position();
  const Quaternion rotation = transform().Rotation();
  view.right = math::Rotate(rotation, Vector3(1, 0, 0));
  view.up = math::Rotate(rotation, Vector3(0, 1, 0));
  view.forward = math::Rotate(rotation, Vector3(0, 0, 1));
  // The viewport is scaled to the frame size passed in, while the projection takes its aspect from
  // Screen. Rounding could bring a thin rect down to 0 pixels, so width and height are held at 1
  // or more.
  view.x = static_cast<int>(std::lround(rect.x * static_cast<float>(frameWidth)));
  view.y = static_cast<int>(std::lround(rect.y * static_cast<float>(frameHeight)));
  view.width = std::max(1, static_cast<int>(std::lround(rect.width * static_cast<float>(frameWidth))));
  view.height = std::max(1, static_cast<int>(std::lround(rect.height * static_cast<float>(frameHeight))));
  view.clearFlags = clearFlags;
  view.background = backgroundColor;
  const auto& sky = RenderSettings::Current().skybox;
  // The view only borrows the sky, so it must not outlive the skybox. It is null when another
  // clear mode is chosen or no skybox is set.
  view.sky = clearFlags == CameraClearFlags::Skybox && sky ? sky.get() : nullptr;
  view.grade = ColorGrade::LutOf(*this);
  return view;
}

void Camera::DeclareType() {
  Reflect<Camera>("Camera")
      .Base<Behaviour>()
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("orthographic", &Camera::orthographic)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("cullingMask", &Camera::cullingMask)
      .Field("depth", &Camera::depth)
      .Field("clearFlags", &Camera::clearFlags)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("rect", &Camera::rect)
      .Field("layerCullDistances", &Camera::layerCullDistances);
}

}  // namespace engine
