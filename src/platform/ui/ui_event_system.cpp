/*
 * Turns touches into pointer calls on interface handlers. Each finger that lands on a graphic gets
 * an entry in `pointers_`, which remembers its canvas and the handlers chosen at the press; later
 * moves and the release go to those handlers wherever the finger is. Positions are kept in the
 * canvas units of that canvas. Release marks an entry as finished with a negative finger id, and
 * Update removes such entries after its loop.
 */
#include "platform/ui/ui_event_system.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "platform/ui/ui_canvas.h"
#include "platform/ui/ui_graphic.h"

namespace engine {
namespace {

// Returns the nearest handler that passes the test, starting with the object itself. Disabled
// handlers are passed over, so a press can reach one further up.
template <typename Test>
UiPointerHandler* HandlerAbove(GameObject* object, Test test) {
  for (; object; object = object->ParentObject()) {
    for (UiPointerHandler* handler : object->GetComponents<UiPointerHandler>()) {
      if (handler->IsActiveAndEnabled() && test(*handler)) return handler;
    }
  }
  return nullptr;
}

bool IsUnder(const UiGraphic* graphic, const UiPointerHandler* handler) {
  if (!graphic || !handler) return false;
  for (const GameObject* object = &graphic->gameObject(); object; object = object->ParentObject()) {
    if (object == &handler->gameObject()) return true;
  }
  return false;
}

}  // namespace

UiGraphic* UiEventSystem::RaycastScreen(Vector2 screenPoint, UiCanvas** hitCanvas) {
  UiGraphic* best = nullptr;
  UiCanvas* bestCanvas = nullptr;
  for (UiCanvas* canvas : World::Get().FindObjectsOfType<UiCanvas>()) {
    if (!canvas->IsActiveAndEnabled()) continue;
    const Vector2 p = canvas->ScreenToCanvas(screenPoint);
    for (UiGraphic* graphic : canvas->gameObject().GetComponentsInChildren<UiGraphic>()) {
      if (!graphic->raycastTarget || !graphic->IsDrawable() || !graphic->Contains(p)) continue;
      // On equal orders the graphic found first stays the winner.
      if (!best || graphic->sortingOrder > best->sortingOrder) {
        best = graphic;
        bestCanvas = canvas;
      }
    }
  }
  if (hitCanvas) *hitCanvas = bestCanvas;
  return best;
}

bool UiEventSystem::IsTheDispatcher() {
  for (UiEventSystem* other : World::Get().FindObjectsOfType<UiEventSystem>()) {
    if (other != this && other->IsActiveAndEnabled() && other->gameObject().CreationIndex() < gameObject().CreationIndex()) return false;
  }
  return true;
}

void UiEventSystem::Update() {
  if (!IsTheDispatcher()) return;
  for (const Touch& touch : Input::Touches()) {
    auto found = pointers_.find(touch.fingerId);
    if (touch.phase == TouchPhase::Began) {
      // A finger that begins again while still tracked has missed its end, so the old press is
      // cancelled without a click before the new one starts.
      if (found != pointers_.end()) Release(found->second, touch.position, true);
      Press(touch.fingerId, touch.position);
      continue;
    }
    // Fingers that landed on no graphic have no entry and are ignored until they begin anew.
    if (found == pointers_.end()) continue;
    if (touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary) {
      Move(found->second, touch.position);
    } else {
      Release(found->second, touch.position, touch.phase == TouchPhase::Canceled);
    }
  }
  // An entry released and pressed again in the loop carries its finger id once more and survives
  // this.
  std::erase_if(pointers_, [](const auto& entry) { return entry.second.fingerId < 0; });
}

void UiEventSystem::OnDisable() {
  // Release expects a screen point, so the stored canvas position is converted back. Cancelling
  // gives handlers their up and end-of-drag calls but no click.
  for (auto& [finger, data] : pointers_) Release(data, data.canvas ? data.canvas->CanvasToScreen(data.position) : data.position, true);
  pointers_.clear();
}

void UiEventSystem::Press(int finger, Vector2 screenPoint) {
  UiCanvas* canvas = nullptr;
  UiGraphic* hit = RaycastScreen(screenPoint, &canvas);
  if (!hit) return;
  PointerEventData& data = pointers_[finger];
  data = PointerEventData{};
  data.fingerId = finger;
  data.canvas.Reset(canvas);
  data.position = data.pressPosition = canvas->ScreenToCanvas(screenPoint);
  // Press and drag handlers are looked up separately and may differ: a press on a list row can go
  // to the row while the drag goes to the list around it.
  data.pressed.Reset(HandlerAbove(&hit->gameObject(), [](const UiPointerHandler& h) { return h.HandlesPress(); }));
  data.dragged.Reset(HandlerAbove(&hit->gameObject(), [](const UiPointerHandler& h) { return h.HandlesDrag(); }));
  if (UiPointerHandler* pressed = data.pressed.Get()) pressed->OnPointerDown(data);
}

void UiEventSystem::Move(PointerEventData& data, Vector2 screenPoint) {
  UiCanvas* canvas = data.canvas.Get();
  if (!canvas) return;
  const Vector2 p = canvas->ScreenToCanvas(screenPoint);
  data.delta = p - data.position;
  data.position = p;
  if (data.delta == Vector2(0.0f)) return;
  UiPointerHandler* dragged = data.dragged.Get();
  if (!dragged) return;
  // Distance counts from the press, not from the last frame, so slow moves add up: with a
  // threshold of 10, steps of 6 and 5 in one direction make 11 and start the drag. Without a drag
  // handler this is not reached, and the press can still become a click.
  if (!data.dragging && data.eligibleForClick && glm::distance(p, data.pressPosition) > dragThreshold) {
    data.eligibleForClick = false;
    data.dragging = true;
    dragged->OnBeginDrag(data);
  }
  // The handler is looked up again because OnBeginDrag may have removed it. The move that starts a
  // drag is also its first OnDrag.
  if (data.dragging && data.dragged.Get()) data.dragged->OnDrag(data);
}

// Ends a press in a fixed order: up, then click, then end of drag. A click needs the topmost
// graphic under the finger to belong to the pressed handler's object or one below it, so sliding
// off a button cancels its click.
void UiEventSystem::Release(PointerEventData& data, Vector2 screenPoint, bool canceled) {
  if (UiCanvas* canvas = data.canvas.Get()) data.position = canvas->ScreenToCanvas(screenPoint);
  if (UiPointerHandler* pressed = data.pressed.Get()) {
    pressed->OnPointerUp(data);
    // `pressed` is read afresh since OnPointerUp may have destroyed the handler.
    if (!canceled && data.eligibleForClick && data.pressed.Get() &&
        IsUnder(RaycastScreen(screenPoint), data.pressed.Get())) {
      data.pressed->OnPointerClick(data);
    }
  }
  if (data.dragging) {
    data.dragging = false;
    if (UiPointerHandler* dragged = data.dragged.Get()) dragged->OnEndDrag(data);
  }
  data.fingerId = -1;
}

void UiEventSystem::DeclareType() {
  Reflect<UiEventSystem>("UiEventSystem")
      .Base<Behaviour>()
      .Field("dragThreshold", &UiEventSystem::dragThreshold);
}

}  // namespace engine
