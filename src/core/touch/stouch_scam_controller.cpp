/*
 * Polls the first touch once per Update and turns its phases into press, drag and release calls on
 * one held control. Start settles which camera the hit test of a new touch uses. The held
 * reference is the state all paths share: a new touch, an end, a lost focus and a shutdown all let
 * go through Release.
 */
#include "core/touch/stouch_scam_controller.h"

#include "core/touch/touch_hit_test.h"
#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"

void STouchSCamController::OnCreate() {
  engine::Input::SetMultiTouchEnabled(false);
  // Hit tests read this copy, so changing layerMask after creation doesn't affect them.
  layerMaskVal = layerMask;
}

void STouchSCamController::Start() {
  if (!cam) cam.Reset(engine::Camera::Main());
  if (!cam) engine::Log::Error("[STouchSCamController] No camera on " + gameObject().Name());
}

void STouchSCamController::Update() {
  if (engine::Input::TouchCount() == 0) {
    // Every held finger is reported each frame, so a held control without a touch lost its end.
    Release();
    return;
  }
  const engine::Touch touch = engine::Input::GetTouch(0);
  switch (touch.phase) {
    case engine::TouchPhase::Began: {
      // A control still held from an earlier touch gets its release before the new press.
      Release();
      if (!cam) return;
      bool hit = false;
      Touchable* control = TouchedControl<Touchable>(*cam, touch.position, distance, layerMaskVal, hit);
      if (!hit) return;
      touchedObject.Reset(control);
      if (control) control->OnTouchDown();
      break;
    }
    case engine::TouchPhase::Moved:
      if (Touchable* control = touchedObject.Get()) control->OnTouchDrag();
      break;
    case engine::TouchPhase::Stationary:
      break;
    case engine::TouchPhase::Ended:
    case engine::TouchPhase::Canceled:
      Release();
      break;
  }
}

void STouchSCamController::OnDisable() { Release(); }

void STouchSCamController::OnApplicationFocus(bool focused) {
  if (!focused) Release();
}

void STouchSCamController::Toggle(bool enable) {
  if (!enable) Release();
  gameObject().SetActive(enable);
}

bool STouchSCamController::IsActive() const { return gameObject().ActiveSelf(); }

void STouchSCamController::Release() {
  Touchable* held = touchedObject.Get();
  // Forget the control before telling it: if its handler comes back here, through Toggle for
  // example, nothing is held any more and it isn't released twice.
  touchedObject.Reset();
  if (held) held->OnTouchUp();
}

void STouchSCamController::DeclareType() {
  engine::Reflect<STouchSCamController>("STouchSCamController")
      .Base<engine::Behaviour>()
      .Field("cam", &STouchSCamController::cam)
      .Field("layerMask", &STouchSCamController::layerMask)
      .Field("distance", &STouchSCamController::distance);
}
