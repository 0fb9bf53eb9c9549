#pragma once
#include "core/touch/touchable.h"
#include "platform/scene/ref.h"

class OptionsBar;
namespace engine {
class Camera;
}

// The knob of a settings slider on the options screen: the finger's x, in the knob's parent's
// space, moves it while the menu takes input.
class OptionsBarSlider : public Touchable {
 public:
  static void DeclareType();
  engine::Ref<OptionsBar> control;
  // The scene's main camera when none is set.
  engine::Ref<engine::Camera> mainCam;

  void OnCreate() override;
  void OnTouchDrag() override;
};
