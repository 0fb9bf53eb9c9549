#pragma once
#include "frontend/menus/pane.h"
#include "platform/scene/ref.h"

class Window;
namespace engine {
class TextMesh;
}

// The settings screen: camera, steering and units toggles, the volume and tilt sliders, and
// the gallery. The settings are saved as the pane starts to hide.
class OptionsPane : public Pane {
 public:
  static void DeclareType();
  static constexpr float tweenTime = 0.5f;
  static constexpr float hideTime = 0.25f;
  // The anchor's local height while hidden.
  static constexpr float hiddenHeight = 2.0f;

  engine::Ref<engine::TextMesh> chosenCameraModeDisplay;
  engine::Ref<engine::TextMesh> chosenSteeringMethodDisplay;
  engine::Ref<engine::TextMesh> chosenSpeedUnitsDisplay;
  engine::Ref<engine::GameObject> animationAnchor;
  // Set with the scene; the gallery button opens the menu controller's window.
  engine::Ref<Window> galleryWindow;

  void WillShow() override;
  void WillHide() override;
  void Show() override;
  void Hide() override;

  void ChangeCameraAction();
  void ChangeSteeringAction();
  void ChangeUnitAction();
  void GalleryAction();

 private:
  void RefreshCameraMode();
  void RefreshSteeringMethod();
  void RefreshSpeedUnits();
  void StopAnchorTweens();
};
