#pragma once
#include <memory>

#include "core/touch/multi_touch_button.h"

namespace engine {
class Material;
}

// A nitro button: flips the nitro switch on touch-down and glows while a finger is on it.
class NitroButton : public MultiTouchButton {
 public:
  static void DeclareType();

  // Taken from the button's renderer, or its first child's, when the scene does not set it.
  std::shared_ptr<engine::Material> mat;

  void OnCreate() override;
  void OnTouchDown(const engine::Vector2& position) override;
  void OnTouchUp() override;

 private:
  void SetGlow(float amplification);
};
