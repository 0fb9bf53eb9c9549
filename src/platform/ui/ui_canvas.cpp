/*
 * Sizes the interface from the screen and turns the anchors, pivots and offsets of the objects
 * below a canvas into rectangles in canvas units. A pass places the canvas and its camera, then
 * walks the children depth first, handing down the parent's rectangle and the clip while one
 * shared counter gives out draw orders. One canvas unit is one world unit, and the canvas's centre
 * lies at `worldOrigin`, straight in front of the camera.
 */
#include "platform/ui/ui_canvas.h"

#include <algorithm>

#include "platform/reflect/type_registry.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layers.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/ui/ui_graphic.h"
#include "platform/ui/ui_layout_parts.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"

namespace engine {
namespace {

// Rectangles that do not meet give a width or height of zero, never a negative one.
Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The height a rectangle asks for at `width`: its text's when the text fits its height.
float FittedHeight(const GameObject& object, const UiRect& rect, float width) {
  if (const UiText* text = object.GetComponent<UiText>(); text && text->fitHeight) return text->PreferredHeight(width);
  return rect.sizeDelta.y;
}

}  // namespace

Vector2 UiCanvas::Size() const {
  const int w = Screen::Width(), h = Screen::Height();
  const float aspect = (w > 0 && h > 0) ? static_cast<float>(w) / static_cast<float>(h) : 16.0f / 9.0f;
  // The aspect fixes the width, so a minimum width can only be reached by growing the height. With
  // a minimum of 1280, a 1024x768 screen (aspect 4:3) gets 1280 / 1.333 = 960 units of height and
  // a canvas of 1280x960.
  const float height = std::max(referenceHeight, minimumWidth / aspect);
  return Vector2(height * aspect, height);
}

Vector2 UiCanvas::ScreenToCanvas(Vector2 p) const {
  const int h = Screen::Height();
  // One factor serves both axes because the canvas has the screen's aspect. Before the screen has
  // a height the point passes through unchanged.
  return h > 0 ? p * (Size().y / static_cast<float>(h)) : p;
}

Vector2 UiCanvas::CanvasToScreen(Vector2 p) const {
  const int h = Screen::Height();
  return h > 0 ? p * (static_cast<float>(h) / Size().y) : p;
}

void UiCanvas::ForceUpdateCanvases() {
  for (UiCanvas* canvas : World::Get().FindObjectsOfType<UiCanvas>()) canvas->LayOut();
}

void UiCanvas::OnCreate() {
  GameObject* holder = World::Get().CreateObject("UiCamera");
  holder->transform().SetParent(&transform(), false);
  holder->SetLayer(gameObject().Layer());
  camera_.Reset(holder->AddComponent<Camera>());
  PlaceCamera();
}

void UiCanvas::PlaceCamera() {
  Camera* camera = camera_.Get();
  if (!camera) return;
  camera->orthographic = true;
  // An orthographic size is half the visible height, so the view covers the canvas exactly.
  camera->orthographicSize = Size().y * 0.5f;
  camera->nearClipPlane = 1.0f;
  // Cameras cull by straight distance, and the canvas's corners lie far to the sides.
  camera->farClipPlane = 200.0f + 10.0f * Size().y;
  camera->depth = cameraDepth;
  camera->clearFlags = clearFlags;
  camera->backgroundColor = backgroundColor;
  const int ui = Layers::FromName("UI");
  // Without a layer named "UI" the camera draws all layers.
  camera->cullingMask = ui >= 0 ? (1u << ui) : 0xFFFFFFFFu;
  camera->transform().SetPosition(worldOrigin + Vector3(0, 0, -100.0f));
}

void UiCanvas::LateUpdate() { LayOut(); }

void UiCanvas::LayOut() {
  // The camera is a child of this object, so the canvas moves first and the camera is placed after
  // it.
  transform().SetPosition(worldOrigin);
  PlaceCamera();
  const Vector2 size = Size();
  const Rect whole{0, 0, size.x, size.y};
  int order = sortingOrder;
  for (const auto& child : gameObject().Children()) {
    // Laying out the camera's own object would move it into the plane of the graphics.
    const bool isCamera = camera_ && child.get() == &camera_->gameObject();
    if (child && !child->IsDestroyed() && !isCamera) LayOutNode(*child, whole, std::nullopt, order);
  }
}

// Places one object and then its subtree. An inactive object is skipped with all its children and
// uses up no draw order. An object without a UiRect sits at its parent's centre and passes the
// parent's rectangle on.
void UiCanvas::LayOutNode(GameObject& object, const Rect& parent, std::optional<Rect> clip, int& order) {
  if (!object.ActiveSelf()) return;
  Rect rect = parent;
  Vector2 pivotPoint(parent.x + parent.width * 0.5f, parent.y + parent.height * 0.5f);
  UiRect* ui = object.GetComponent<UiRect>();
  UiVerticalStack* stack = object.GetComponent<UiVerticalStack>();
  std::vector<std::pair<UiRect*, float>> stacked;
  if (ui) {
    Vector2 size((ui->anchorMax - ui->anchorMin) * Vector2(parent.width, parent.height) + ui->sizeDelta);
    // Only a height that does not stretch with the parent may follow the text; the width is
    // settled first because wrapping depends on it.
    if (ui->anchorMin.y == ui->anchorMax.y) size.y = FittedHeight(object, *ui, size.x);
    if (stack) {
      float total = 0;
      for (const auto& child : object.Children()) {
        UiRect* childRect = child && child->ActiveSelf() ? child->GetComponent<UiRect>() : nullptr;
        if (!childRect) continue;
        const float h = FittedHeight(*child, *childRect, size.x);
        // Spacing goes between children, so the first one adds none.
        if (!stacked.empty()) total += stack->spacing;
        stacked.emplace_back(childRect, h);
        total += h;
      }
      if (stack->fitHeight) {
        // The stretched share of the parent is taken off so that the next pass arrives at the same
        // height. With anchors 0 to 1 in a parent 400 high and a total of 300, the delta is -100,
        // and 400 - 100 is 300 again.
        ui->sizeDelta.y = total - (ui->anchorMax.y - ui->anchorMin.y) * parent.height;
        size.y = total;
      }
    }
    // The pivot picks the point between the two anchors from which `anchoredPosition` counts. In a
    // parent 200 wide, with both x anchors and the pivot at 1, a position of -10 and a width of
    // 50, the pivot lands at 190 and the rectangle spans 140 to 190.
    const Vector2 anchorPoint = Vector2(parent.x, parent.y) +
                                (ui->anchorMin + (ui->anchorMax - ui->anchorMin) * ui->pivot) *
                                    Vector2(parent.width, parent.height);
    pivotPoint = anchorPoint + ui->anchoredPosition;
    const Vector2 min = pivotPoint - ui->pivot * size;
    rect = Rect{min.x, min.y, size.x, size.y};
    ui->SetLaidOut(rect, pivotPoint);
  }
  const Vector2 half = Size() * 0.5f;
  object.transform().SetPosition(worldOrigin + Vector3(pivotPoint - half, 0.0f));
  // A stack places its children one under the other.
  float offset = 0;
  // This overwrites the children's own anchors, pivot, position and size on every pass, and must
  // come before the recursion below, which reads them.
  for (auto& [childRect, h] : stacked) {
    childRect->anchorMin = Vector2(0, 1);
    childRect->anchorMax = Vector2(1, 1);
    childRect->pivot = Vector2(0.5f, 1);
    childRect->anchoredPosition = Vector2(0, -offset);
    childRect->sizeDelta = Vector2(0, h);
    offset += h + (stack ? stack->spacing : 0.0f);
  }
  // A mask clips what lies below it, not its own picture.
  for (UiGraphic* graphic : object.GetComponents<UiGraphic>()) graphic->SetLaidOut(rect, pivotPoint, clip, order++);
  if (const UiRectMask* mask = object.GetComponent<UiRectMask>()) {
    // Padding stops at half the shorter side, so the inner rectangle cannot turn inside out: 30 on
    // a 100x40 rectangle becomes 20 and leaves a height of 0.
    const float p = std::min(mask->padding, std::min(rect.width, rect.height) * 0.5f);
    const Rect inside{rect.x + p, rect.y + p, rect.width - 2 * p, rect.height - 2 * p};
    clip = clip ? Intersect(*clip, inside) : inside;
  }
  // Children come after the object's own graphics and take higher orders, so they are drawn over
  // it.
  for (const auto& child : object.Children()) {
    if (child && !child->IsDestroyed()) LayOutNode(*child, rect, clip, order);
  }
}

void UiCanvas::DeclareType() {
  Reflect<UiCanvas>("UiCanvas")
      .Base<Behaviour>()
      .Field("referenceHeight", &UiCanvas::referenceHeight)
      .Field("minimumWidth", &UiCanvas::minimumWidth)
      .Field("sortingOrder", &UiCanvas::sortingOrder)
      .Field("cameraDepth", &UiCanvas::cameraDepth)
      .Field("clearFlags", &UiCanvas::clearFlags)
      .Field("backgroundColor", &UiCanvas::backgroundColor)
      .Field("worldOrigin", &UiCanvas::worldOrigin);
}

}  // namespace engine
