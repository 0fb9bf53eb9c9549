#pragma once
#include "core/touch/multi_touchable.h"
#include "platform/scene/ref.h"

class OptionsBar;
namespace engine {
class Camera;
}

// The knob of a settings slider on the race's pause window, taken by any finger. The bar's
// ends are world x positions there.
class OptionsBarIngameSlider : public MultiTouchable {
 public:
  static void DeclareType();

  engine::Ref<OptionsBar> control;
  // The scene's main camera when none is set.
  engine::Ref<engine::Camera> mainCam;

  void OnCreate() override;
  void OnTouchDrag(const engine::Vector2& position) override;
};
