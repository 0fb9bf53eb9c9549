/*
 * Runs the settings screen: each button changes a value in Options and then rereads it for its
 * caption, so the text shows what is really set. Show and Hide call WillShow or WillHide first,
 * stop any slide still running, move the anchor and schedule the finishing call by name. Without
 * an anchor the pane skips the slide but keeps the same timing.
 */
#include "frontend/menus/options_pane.h"

#include <string>

#include "core/app/device.h"
#include "core/extensions/script_extensions.h"
#include "data/options.h"
#include "frontend/menus/menu_control.h"
#include "frontend/popups/window.h"
#include "platform/animation/tween.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace {

// The caption of a two-valued setting; `other` for a value outside both.
template <typename E>
std::string Caption(E value, const char* zero, const char* one, const char* other) {
  // The captions are matched by the enum's numeric values, so renumbering an enum would change the
  // texts shown here.
  switch (static_cast<int>(value)) {
    case 0:
      return zero;
    case 1:
      return one;
    default:
      return other;
  }
}

void SetCaption(engine::Ref<engine::TextMesh>& display, const std::string& caption) {
  if (display) display->text = caption;
}

}  // namespace

void OptionsPane::WillShow() {
  // Captions are reread at each showing, which picks up settings changed while the pane was away.
  RefreshCameraMode();
  RefreshSteeringMethod();
  RefreshSpeedUnits();
  Pane::WillShow();
}

void OptionsPane::WillHide() {
  Pane::WillHide();
  // The volumes live in memory until now.
  Options::Save();
}

void OptionsPane::Show() {
  WillShow();
  // A slide left over from a quick hide would otherwise keep pulling the anchor against the new
  // one.
  StopAnchorTweens();
  if (animationAnchor) {
    engine::Transform& anchor = animationAnchor->transform();
    engine::Vector3 p = anchor.LocalPosition();
    // The slide in starts at the hidden height of 2 even if a hide was cut short halfway, and ends
    // at 0.
    p.y = hiddenHeight;
    anchor.SetLocalPosition(p);
    engine::Tween::MoveLocalY(*animationAnchor, 0.0f, tweenTime);
  }
  ScriptExtensions::Reinvoke(this, "ShowFinished", tweenTime);
}

void OptionsPane::Hide() {
  WillHide();
  StopAnchorTweens();
  // The way out starts from wherever the anchor is now, so hiding during the slide in causes no
  // jump.
  if (animationAnchor) engine::Tween::MoveLocalY(*animationAnchor, hiddenHeight, tweenTime);
  // HideFinished is due after 0.25 s, while the slide itself is given 0.5 s.
  ScriptExtensions::Reinvoke(this, "HideFinished", hideTime);
}

void OptionsPane::StopAnchorTweens() {
  if (animationAnchor) engine::Tween::Cancel(*animationAnchor);
}

void OptionsPane::ChangeCameraAction() {
  // Any mode other than Normal switches to Normal, so a stored value outside both modes is put
  // right by one press.
  Options::SetCameraMode(Options::CameraMode() == CameraFollowMode::Normal ? CameraFollowMode::Immersive
                                                                           : CameraFollowMode::Normal);
  RefreshCameraMode();
}

void OptionsPane::ChangeSteeringAction() {
  // Leaving Tilt is possible on every device, but entering it needs one that can tilt; elsewhere
  // Buttons stays set and the caption is unchanged.
  if (Options::SteeringMethod() == SteeringMethod::Tilt) {
    Options::SetSteeringMethod(SteeringMethod::Buttons);
  } else if (Device::CanTilt()) {
    Options::SetSteeringMethod(SteeringMethod::Tilt);
  }
  RefreshSteeringMethod();
}

void OptionsPane::ChangeUnitAction() {
  // As with the camera, a value that is not KPH goes to KPH.
  Options::SetSpeedUnits(Options::SpeedUnits() == SpeedDisplayUnits::KPH ? SpeedDisplayUnits::MPH
                                                                         : SpeedDisplayUnits::KPH);
  RefreshSpeedUnits();
}

void OptionsPane::GalleryAction() {
  if (MenuControl::instance) MenuControl::instance->ShowGalleryWindow();
}

void OptionsPane::RefreshCameraMode() {
  SetCaption(chosenCameraModeDisplay, Caption(Options::CameraMode(), "Normal", "Immersive", "Camera"));
}

void OptionsPane::RefreshSteeringMethod() {
  SetCaption(chosenSteeringMethodDisplay, Caption(Options::SteeringMethod(), "Tilt", "Buttons", "Steering"));
}

void OptionsPane::RefreshSpeedUnits() {
  SetCaption(chosenSpeedUnitsDisplay, Caption(Options::SpeedUnits(), "KMH", "MPH", "Units"));
}

void OptionsPane::DeclareType() {
  engine::Reflect<OptionsPane>("OptionsPane")
      .Base<Pane>()
      .Field("chosenCameraModeDisplay", &OptionsPane::chosenCameraModeDisplay)
      .Field("chosenSteeringMethodDisplay", &OptionsPane::chosenSteeringMethodDisplay)
      .Field("chosenSpeedUnitsDisplay", &OptionsPane::chosenSpeedUnitsDisplay)
      .Field("animationAnchor", &OptionsPane::animationAnchor)
      .Field("galleryWindow", &OptionsPane::galleryWindow)
      .Method("ChangeCameraAction", &OptionsPane::ChangeCameraAction)
      .Method("ChangeSteeringAction", &OptionsPane::ChangeSteeringAction)
      .Method("ChangeUnitAction", &OptionsPane::ChangeUnitAction)
      .Method("GalleryAction", &OptionsPane::GalleryAction);
}
