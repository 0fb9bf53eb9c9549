#include "core/touch/mtouch_scam_controller.h"

#include <set>
#include <vector>

#include "core/touch/touch_hit_test.h"
#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"

void MTouchSCamController::OnCreate() {
  engine::Input::SetMultiTouchEnabled(true);
  layerMaskVal = layerMask;
}

void MTouchSCamController::Start() {
  if (!cam) cam.Reset(engine::Camera::Main());
  if (!cam) engine::Log::Error("[MTouchSCamController] No camera on " + gameObject().Name());
}

void MTouchSCamController::Update() {
  const std::vector<engine::Touch> touches = engine::Input::Touches();
  std::set<int> reported;
  for (const engine::Touch& touch : touches) {
    if (!IsActiveAndEnabled()) return;
    reported.insert(touch.fingerId);
    switch (touch.phase) {
      case engine::TouchPhase::Began:
        Began(touch.fingerId, touch.position);
        break;
      case engine::TouchPhase::Moved: {
        auto it = touchedObjects.find(touch.fingerId);
        if (it == touchedObjects.end()) break;
        if (MultiTouchable* control = it->second.Get()) {
          control->OnTouchDrag(touch.position);
        } else {
          touchedObjects.erase(it);
        }
        break;
      }
      case engine::TouchPhase::Stationary:
        break;
      case engine::TouchPhase::Ended:
      case engine::TouchPhase::Canceled:
        Release(touch.fingerId);
        break;
    }
  }
  // Every held finger is reported each frame; one that is not lost its end.
  std::vector<int> lost;
  for (const auto& [finger, control] : touchedObjects) {
    if (!reported.contains(finger)) lost.push_back(finger);
  }
  for (int finger : lost) Release(finger);
}

void MTouchSCamController::Began(int finger, const engine::Vector2& position) {
  // An entry still held for this finger lost its end.
  Release(finger);
  if (!cam) return;
  bool hit = false;
  MultiTouchable* control = TouchedControl<MultiTouchable>(*cam, position, distance, layerMaskVal, hit);
  if (!control) return;
  engine::Ref<MultiTouchable> held(control);
  control->OnTouchDown(position);
  if (!held) return;
  touchedObjects[finger] = held;
  // Switched off from inside the control's own handler: let go of it as Toggle would have.
  if (!IsActiveAndEnabled()) Clear();
}

void MTouchSCamController::Release(int finger) {
  auto it = touchedObjects.find(finger);
  if (it == touchedObjects.end()) return;
  MultiTouchable* control = it->second.Get();
  touchedObjects.erase(it);
  if (control) control->OnTouchUp();
}

void MTouchSCamController::OnDisable() { Clear(); }

void MTouchSCamController::OnApplicationFocus(bool focused) {
  if (!focused) Clear();
}

void MTouchSCamController::Toggle(bool enable) {
  if (!enable) Clear();
  gameObject().SetActive(enable);
}

bool MTouchSCamController::IsActive() const { return gameObject().ActiveSelf(); }

void MTouchSCamController::Clear() {
  // Handlers may touch the map (or switch the dispatcher off again), so work on a copy.
  const auto held = std::move(touchedObjects);
  touchedObjects.clear();
  for (const auto& [finger, control] : held) {
    if (MultiTouchable* live = control.Get()) live->OnTouchUp();
  }
}

void MTouchSCamController::DeclareType() {
  engine::Reflect<MTouchSCamController>("MTouchSCamController")
      .Base<engine::Behaviour>()
      .Field("cam", &MTouchSCamController::cam)
      .Field("layerMask", &MTouchSCamController::layerMask)
      .Field("distance", &MTouchSCamController::distance);
}
