/*
 * Runs the small 3D stage that presents a car in the menu. Showing and hiding are stepped by
 * Update, which slides the camera's screen rectangle and fades a dark overlay with it. Showcase
 * mode instead uses tweens on the same overlay, and their completion callbacks, found by name,
 * move the camera while the stage is covered. The touch button feeds its drags into the shared
 * rotationSpeed, which the per-frame rotation turns into car yaw and damps. Init has to come
 * before any of this, so several entry points call it and it acts only once.
 */
#include "frontend/menus/menu_car_showcase.h"

#include <cmath>

#include "core/app/device.h"
#include "data/enum_names.h"
#include "frontend/menus/car_details_pane.h"
#include "frontend/menus/player_info_bar.h"
#include "frontend/widgets/menu_input_gate.h"
#include "platform/animation/animator.h"
#include "platform/animation/tween.h"
#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/time/game_time.h"

namespace {

constexpr float kHalfPi = 1.57079633f;

// Moves from a to b, quickly at first and slowly at the end, for v from 0 to 1. From -1 to 0, v =
// 0.5 already gives about -0.29.
float EaseOutSine(float a, float b, float v) { return (b - a) * std::sin(v * kHalfPi) + a; }

// The counterpart that starts slowly: from 0 to 1, v = 0.5 gives only about 0.29.
float EaseInSine(float a, float b, float v) { return (b - a) - (b - a) * std::cos(v * kHalfPi) + a; }

// Mixes all four channels, alpha included. t is not clamped, so callers keep it between 0 and 1.
engine::Color Blend(const engine::Color& a, const engine::Color& b, float t) {
  return engine::Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t);
}

}  // namespace

// Collects the paint materials on first need. The flag is set for good, so renderers added to
// paintRenderers later are not picked up.
void MenuCar::TakeMaterials() {
  if (materialsTaken) return;
  materialsTaken = true;
  for (const auto& renderer : paintRenderers) {
    if (renderer) materialsWithColor.push_back(renderer->Material());
  }
}

void MenuCar::Show() { gameObject().SetActive(true); }

void MenuCar::Hide() { gameObject().SetActive(false); }

void MenuCar::SetColor(const engine::Color& color) {
  TakeMaterials();
  for (const auto& material : materialsWithColor) {
    if (material) material->SetMainColor(color);
  }
}

// Reads the first material to stand for the whole car, as SetColor paints them all alike. A car
// with no usable first material reports white.
engine::Color MenuCar::CurrentColor() {
  TakeMaterials();
  return materialsWithColor.empty() || !materialsWithColor[0] ? engine::Color::White()
                                                              : materialsWithColor[0]->MainColor();
}

void MenuCarShowcase::OnCreate() { Init(); }

void MenuCarShowcase::Init() {
  // The scaling below multiplies the current scale of the children, so a second run would scale
  // the stage again.
  if (initialized) return;
  initialized = true;
  const float a = Device::ScreenAspectRaw() / 1.7777778f;
  // Compares the aspect with 16:9 and takes back 30 percent of the difference. An aspect of 2.0
  // gives a = 1.125 and s = 1.0875; 4:3 gives a = 0.75 and s = 0.825.
  const float s = a + (1.0f - a) * 0.3f;
  for (int i = 0; i < transform().ChildCount(); ++i) {
    if (engine::Transform* child = transform().GetChild(i)) child->SetLocalScale(child->LocalScale() * s);
  }
  // ApplyRotation writes all three angles, so the turntable's own x and z have to be read first or
  // they would be lost.
  if (rotator) currentRotation = rotator->transform().LocalEulerAngles();
  SetPivotYaw(normalPivotYaw);
  if (cam) {
    // Only x is animated later; y, width and height keep the camera's own values through this
    // copy.
    camRect = cam->rect;
    camAnim.Reset(cam->gameObject().GetComponent<engine::Animator>());
  }
  if (overlay) {
    if (auto* renderer = overlay->GetComponent<engine::Renderer>()) overlayMaterial = renderer->Material();
  }
}

float MenuCarShowcase::PivotYaw() const {
  return cameraAnchor ? cameraAnchor->transform().LocalEulerAngles().y : 0.0f;
}

// Changes the yaw alone and writes the anchor's other two angles back as they were.
void MenuCarShowcase::SetPivotYaw(float yaw) {
  if (!cameraAnchor) return;
  engine::Vector3 angles = cameraAnchor->transform().LocalEulerAngles();
  angles.y = yaw;
  cameraAnchor->transform().SetLocalEulerAngles(angles);
}

void MenuCarShowcase::SetOverlayColor(const engine::Color& color) {
  if (overlayMaterial) overlayMaterial->SetMainColor(color);
}

void MenuCarShowcase::ApplyRotation() {
  if (rotator) rotator->transform().SetLocalEulerAngles(currentRotation);
}

void MenuCarShowcase::Show() {
  // Show may be the first call this object gets, before OnCreate has run.
  Init();
  gameObject().SetActive(true);
  currentState = State::Showing;
  overlayProgress = 0.0f;
  if (overlay) overlay->SetActive(true);
  SetOverlayColor(overlayColorFrom);
  // Takes the first step of the slide at once, so the camera does not wait at its old place for
  // the next Update.
  DoCameraFade();
}

// Only starts the way out. overlayProgress is not reset but runs down from its present value, and
// HideFinished switches the object off when it reaches 0.
void MenuCarShowcase::Hide() {
  currentState = State::Hiding;
  if (overlay) overlay->SetActive(true);
  SetOverlayColor(overlayColorTo);
}

void MenuCarShowcase::ShowFinished() {
  currentState = State::Idle;
  if (overlay) overlay->SetActive(false);
}

void MenuCarShowcase::HideFinished() {
  currentState = State::Idle;
  gameObject().SetActive(false);
  // The idle spin has moved the pivot by now, so it is put back for the next Show.
  SetPivotYaw(normalPivotYaw);
}

void MenuCarShowcase::ShowCar(CarModel model) {
  // Model values count from 1, so value 3 picks cars[2]. The range is checked before the cast to
  // an unsigned index; values outside it fall back to the first car with a warning.
  const int index = static_cast<int>(model) - 1;
  MenuCar* next = nullptr;
  if (index >= 0 && index < 10 && index < static_cast<int>(cars.size())) {
    next = cars[static_cast<size_t>(index)].Get();
  } else {
    engine::Log::Warning("[CarShowcase] No car: " + EnumName(model));
    if (!cars.empty()) next = cars[0].Get();
  }
  // The old car is hidden only when another one takes its place, so asking for the same car again
  // does not switch it off and on.
  if (currentCar && currentCar.Get() != next) currentCar->Hide();
  currentCar.Reset(next);
  if (currentCar) currentCar->Show();
}

// Paints the car on display only; the other cars keep the colour they had.
void MenuCarShowcase::SetColor(const engine::Color& color) {
  if (currentCar) currentCar->SetColor(color);
}

// Adds to the speed instead of setting an angle. The factor is negative, so a deltaX of 0.1 adds
// -200 degrees per second; the vertical part is ignored.
void MenuCarShowcase::Rotate(float deltaX, float) { rotationSpeed += deltaX * -2000.0f; }

void MenuCarShowcase::ChangeFov(float value) {
  if (cam) cam->fieldOfView = value;
}

void MenuCarShowcase::ToggleShowcaseMode(bool enable, float time, bool newCarSpin) {
  // Tweens of an earlier toggle are cancelled first, so that they do not run on against the ones
  // started here.
  if (cam) engine::Tween::Cancel(cam->gameObject());
  engine::Tween::Cancel(gameObject());
  if (overlay) engine::Tween::Cancel(*overlay);
  Init();
  if (PlayerInfoBar::instance) PlayerInfoBar::instance->SetShopAllowed(!enable);
  engine::Renderer* plane = overlay ? overlay->GetComponent<engine::Renderer>() : nullptr;
  const auto fadeBack = [&] {
    // Uncovers the stage again after the fade to dark. With time = 0.9 the overlay is dark at
    // 0.45, begins to clear at about 0.6 and is gone at about 0.9. The camera jumps in the dark
    // gap between.
    if (plane) engine::Tween::Color(*plane, overlayColorTo, time / 3.0f).SetDelay(time * 0.666f).OnComplete(*this, "DisableOverlay");
  };
  if (enable) {
    if (overlay) overlay->SetActive(true);
    isNewCarMode = newCarSpin;
    isShowcaseMode = true;
    rotationSpeed = 0.0f;
    if (newCarSpin) {
      // A new car is shown without a fade, so the two completion steps are called directly. This
      // yaw survives them because isNewCarMode is already set.
      SetPivotYaw(250.0f);
      OverlayFadeInComplete();
      DisableOverlay();
    } else if (plane) {
      engine::Tween::Color(*plane, overlayColorFrom, time * 0.5f).OnComplete(*this, "OverlayFadeInComplete");
      fadeBack();
    }
    if (camAnim) {
      if (newCarSpin) {
        camAnim->SetEnabled(true);
        camAnim->SetTrigger("Reset");
        camAnim->speed = 1.0f;
      } else {
        camAnim->speed = 0.0f;
        // The animator is switched off so that it does not compete with PlaceCamera for the
        // camera.
        camAnim->SetEnabled(false);
      }
    }
    return;
  }
  isShowcaseMode = false;
  if (camAnim) camAnim->SetEnabled(false);
  normalModeSpinSpeedFactor = 0.5f;
  if (overlay) overlay->SetActive(true);
  if (plane) {
    engine::Tween::Color(*plane, overlayColorFrom, time * 0.5f).OnComplete(*this, "OverlayFadeOutComplete");
    fadeBack();
  } else {
    // With no overlay to fade there is no completion callback, so the camera returns to its normal
    // place at once.
    OverlayFadeOutComplete();
  }
}

// Copies local values, so the marker and the camera need the same parent for the view to match the
// marker.
void MenuCarShowcase::PlaceCamera(const engine::Transform& point, float fov) {
  if (!cam) return;
  cam->transform().SetLocalPosition(point.LocalPosition());
  cam->transform().SetLocalEulerAngles(point.LocalEulerAngles());
  cam->fieldOfView = fov;
}

// Runs when the overlay is dark, which hides the jump of camera and car. In new-car mode the pivot
// yaw chosen by ToggleShowcaseMode is kept.
void MenuCarShowcase::OverlayFadeInComplete() {
  if (showcaseModePoint) PlaceCamera(showcaseModePoint->transform(), showcaseFov);
  if (!isNewCarMode) SetPivotYaw(300.0f);
  currentRotation.y = 96.0f;
  ApplyRotation();
}

void MenuCarShowcase::OverlayFadeOutComplete() {
  if (normalModePoint) PlaceCamera(normalModePoint->transform(), normalFov);
  SetPivotYaw(normalPivotYaw);
  // Makes DoRotation first turn the car back to yaw 0 before the idle spin starts again.
  normalModeSpinEnabled = false;
}

void MenuCarShowcase::DisableOverlay() {
  if (overlay) overlay->SetActive(false);
}

void MenuCarShowcase::Update() {
  DoRotation();
  DoCameraFade();
}

// Outside showcase mode the car either spins slowly or returns to yaw 0, while the camera pivot
// turns as well. In showcase mode only rotationSpeed moves the car.
void MenuCarShowcase::DoRotation() {
  const float dt = engine::Time::DeltaTime();
  // Set again on every frame before it is used, so drags and damping have no effect while a new
  // car is presented.
  if (isNewCarMode) rotationSpeed = 7.0f;
  if (!isShowcaseMode) {
    if (normalModeSpinEnabled) {
      if (idleRotationSpeed > 0.001f) currentRotation.y += idleRotationSpeed * dt;
    } else {
      // Covers a share of the remaining angle each frame: at dt = 0.02 that is 6 percent, so 96
      // becomes 90.24. This approach never quite arrives, hence the one-degree limit below.
      currentRotation.y = engine::math::LerpAngle(currentRotation.y, 0.0f, 3.0f * dt);
      if (std::abs(engine::math::DeltaAngle(currentRotation.y, 0.0f)) < 1.0f) {
        normalModeSpinEnabled = true;
        normalModeSpinSpeedFactor = 0.5f;
      }
    }
    // Lets the camera start softly: from 0.5 the factor reaches full speed after half a second.
    normalModeSpinSpeedFactor = std::min(1.0f, normalModeSpinSpeedFactor + dt);
    SetPivotYaw(PivotYaw() + idleCameraRotationSpeed * normalModeSpinSpeedFactor * dt);
  } else if (std::abs(rotationSpeed) > 0.1f) {
    currentRotation.y += rotationSpeed * dt;
    // Damped once per frame, harder while a finger is down so that the car stops soon after the
    // finger rests. A speed of 100 falls to 70 under a finger and to 95 without one; at 0.1 or
    // less the car stands still.
    rotationSpeed *= isRotating ? 0.7f : 0.95f;
  }
  ApplyRotation();
}

// Progress runs at 2 per second, so a full slide takes half a second. The view enters from x = -1
// and leaves towards x = 1. One step of 0.1 seconds after Show gives progress 0.2, x of about
// -0.69 and an overlay alpha of 0.8.
void MenuCarShowcase::DoCameraFade() {
  if (currentState == State::Idle) return;
  const float dt = engine::Time::DeltaTime();
  if (currentState == State::Showing) {
    overlayProgress = std::min(1.0f, overlayProgress + 2.0f * dt);
    camRect.x = EaseOutSine(-1.0f, 0.0f, overlayProgress);
  } else {
    overlayProgress = std::max(0.0f, overlayProgress - 2.0f * dt);
    camRect.x = EaseInSine(0.0f, 1.0f, 1.0f - overlayProgress);
  }
  if (cam) cam->rect = camRect;
  SetOverlayColor(Blend(overlayColorFrom, overlayColorTo, overlayProgress));
  // The clamps above make progress land exactly on 1 or 0, so these comparisons are sure to be
  // met.
  if (currentState == State::Showing && overlayProgress >= 1.0f) {
    ShowFinished();
  } else if (currentState == State::Hiding && overlayProgress <= 0.0f) {
    HideFinished();
  }
}

// Looks the stage up through the details pane until it is found, then keeps it. Callers must
// accept null.
MenuCarShowcase* MenuCarShowcaseRotatorButton::Showcase() {
  if (!showcase && detailsPane) showcase = detailsPane->carShowcase;
  return showcase.Get();
}

void MenuCarShowcaseRotatorButton::Start() {
  Showcase();
  const float height = static_cast<float>(std::max(engine::Screen::Height(), 1));
  // Stored squared, as a fraction of the screen height, so the drag can be compared without a
  // square root. On a screen 1000 pixels high, 10 pixels give 0.01 squared, or 0.0001.
  deadzoneLength = (deadzonePixels / height) * (deadzonePixels / height);
}

void MenuCarShowcaseRotatorButton::OnTouchDown() {
  if (MenuCarShowcase* s = Showcase()) s->isRotating = true;
  lastInput = engine::Input::PointerPosition();
  pressedTime = engine::Time::GameTime();
  hasLeftDeadzone = false;
}

// Measures the step since the previous event as a fraction of the screen, so equal swipes spin the
// car alike at any resolution. A step of 5 percent of the width to the right adds -100 to the
// speed. Once a step exceeds the dead zone, the press no longer counts as a tap until the next
// touch down.
void MenuCarShowcaseRotatorButton::OnTouchDrag() {
  const engine::Vector2 pointer = engine::Input::PointerPosition();
  const engine::Vector2 d((pointer.x - lastInput.x) / static_cast<float>(std::max(engine::Screen::Width(), 1)),
                          (pointer.y - lastInput.y) / static_cast<float>(std::max(engine::Screen::Height(), 1)));
  lastInput = pointer;
  if (MenuCarShowcase* s = Showcase()) s->rotationSpeed += d.x * -2000.0f;
  if (d.x * d.x + d.y * d.y > deadzoneLength) hasLeftDeadzone = true;
}

void MenuCarShowcaseRotatorButton::OnTouchUp() {
  // A tap needs a short press, no step beyond the dead zone, and an open input gate; otherwise the
  // release only ends the drag.
  if (!hasLeftDeadzone && engine::Time::GameTime() - pressedTime < tapSeconds && detailsPane && MenuInputGate::open) {
    detailsPane->ToggleShowcaseMode();
  }
  if (MenuCarShowcase* s = Showcase()) s->isRotating = false;
}

// The showcase finds a car by its place in its cars list and not by this model value, so that list
// must follow the order of CarModel.
void MenuCar::DeclareType() {
  engine::Reflect<MenuCar>("MenuCar")
      .Base<engine::Behaviour>()
      .Field("model", &MenuCar::model)
      .Field("paintRenderers", &MenuCar::paintRenderers);
}

// ToggleShowcaseMode names its completion callbacks as strings, so a renamed method has to be
// changed both here and there.
void MenuCarShowcase::DeclareType() {
  engine::Reflect<MenuCarShowcase>("MenuCarShowcase")
      .Base<engine::Behaviour>()
      .Field("cars", &MenuCarShowcase::cars)
      .Field("rotator", &MenuCarShowcase::rotator)
      .Field("overlay", &MenuCarShowcase::overlay)
      .Field("cam", &MenuCarShowcase::cam)
      .Field("cameraAnchor", &MenuCarShowcase::cameraAnchor)
      .Field("normalModePoint", &MenuCarShowcase::normalModePoint)
      .Field("showcaseModePoint", &MenuCarShowcase::showcaseModePoint)
      .Field("idleRotationSpeed", &MenuCarShowcase::idleRotationSpeed)
      .Field("idleCameraRotationSpeed", &MenuCarShowcase::idleCameraRotationSpeed)
      .Method("OverlayFadeInComplete", &MenuCarShowcase::OverlayFadeInComplete)
      .Method("OverlayFadeOutComplete", &MenuCarShowcase::OverlayFadeOutComplete)
      .Method("DisableOverlay", &MenuCarShowcase::DisableOverlay)
      .Method("ShowFinished", &MenuCarShowcase::ShowFinished)
      .Method("HideFinished", &MenuCarShowcase::HideFinished);
}

void MenuCarShowcaseRotatorButton::DeclareType() {
  engine::Reflect<MenuCarShowcaseRotatorButton>("MenuCarShowcaseRotatorButton")
      .Base<Touchable>()
      .Field("detailsPane", &MenuCarShowcaseRotatorButton::detailsPane);
}

void MenuCarShowcaseCameraCallback::DeclareType() {
  engine::Reflect<MenuCarShowcaseCameraCallback>("MenuCarShowcaseCameraCallback")
      .Base<engine::Behaviour>()
      .Method("AnimationFinished", &MenuCarShowcaseCameraCallback::AnimationFinished);
}
