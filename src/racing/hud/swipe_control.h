#pragma once
#include "core/touch/multi_touchable.h"

// Vertical swipes read as brake (up) and nitro (down). Distances are fractions of the screen
// height, measured from where the first finger went down.
class SwipeControl : public MultiTouchable {
 public:
  static void DeclareType();

  float treshold = 0.2f;
  int touchCount = 0;
  float initCoord = 0.0f;
  bool brake = false;
  bool nitro = false;
  // Screen pixels to fractions of the screen height.
  float coordFactor = 0.0f;

  void OnTouchDown(const engine::Vector2& position) override;
  void OnTouchDrag(const engine::Vector2& position) override;
  void OnTouchUp() override;
};
