/*
 * Turns a vertical drag into brake and nitro flags that hold until the last finger lifts. The
 * first finger fixes the scale and the start height, and every later drag is measured against
 * them.
 */
#include "racing/hud/swipe_control.h"

#include "platform/reflect/type_registry.h"
#include "platform/render/screen.h"

void SwipeControl::OnTouchDown(const engine::Vector2& position) {
  if (++touchCount > 1) return;
  coordFactor = 1.0f / static_cast<float>(engine::Screen::Height());
  initCoord = position.y * coordFactor;
}

void SwipeControl::OnTouchDrag(const engine::Vector2& position) {
  if (touchCount <= 0) return;
  // On a screen 1000 pixels high, a drag from y 300 to 550 gives 0.55 - 0.3 = 0.25, above the
  // default 0.2, so brake is set.
  const float moved = position.y * coordFactor - initCoord;
  if (moved > treshold) brake = true;
  if (moved < -treshold) nitro = true;
}

void SwipeControl::OnTouchUp() {
  if (touchCount > 0) --touchCount;
  if (touchCount > 0) return;
  brake = false;
  nitro = false;
}

void SwipeControl::DeclareType() {
  engine::Reflect<SwipeControl>("SwipeControl")
      .Base<MultiTouchable>()
      .Field("treshold", &SwipeControl::treshold)
      .Field("touchCount", &SwipeControl::touchCount)
      .Field("initCoord", &SwipeControl::initCoord)
      .Field("brake", &SwipeControl::brake)
      .Field("nitro", &SwipeControl::nitro)
      .Field("coordFactor", &SwipeControl::coordFactor);
}
