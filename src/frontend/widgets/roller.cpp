/*
 * Moves an object along one axis with inertia. Touch handlers change only the speed and the held
 * flag; Update then moves the coordinate, damps the speed and hands the result to the subclass's
 * ApplyMove. The component is enabled by Pressed and disables itself once it is released and slow
 * enough, so a resting roller costs no updates.
 */
#include "frontend/widgets/roller.h"

#include <cmath>

#include "platform/reflect/type_registry.h"
#include "platform/render/screen.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace {
// A swipe across the whole screen thus adds up to `factor`, whatever the resolution. A screen size
// of zero leaves the factor undivided.
float PerPixel(float factor, int pixels) { return pixels > 0 ? factor / static_cast<float>(pixels) : factor; }
}  // namespace

void Roller::OnCreate() {
  // Init may have been called earlier by hand; a second run would take an already moved position
  // as the initial one.
  if (!initialized) Init();
}

void Roller::Init() {
  tf = &transform();
  initialPosition = tf->LocalPosition();
  CalcFactors();
  SetEnabled(false);
  initialized = true;
}

void Roller::Update() {
  // Speed is in local units per frame and isn't scaled by the frame time.
  currentCoord += speed;
  // Hitting a bound kills the speed but leaves the component enabled. The next frame, now exactly
  // on the bound, gets past this test and can go to sleep.
  if (currentCoord > end || currentCoord < start) {
    currentCoord = currentCoord > end ? end : start;
    speed = 0.0f;
    ApplyMove();
    return;
  }
  // Ignoring the sleep threshold, a speed of 0.1 travels 0.4 in total while held (0.1 / (1 -
  // 0.75)) and 1.0 when free.
  speed *= isHeld ? heldDamping : freeDamping;
  if (std::fabs(speed) < speedSleepTreshold) {
    speed = 0.0f;
    // A held roller must stay enabled even when still, because Dragged adds speed without enabling
    // it.
    if (!isHeld) SetEnabled(false);
  }
  ApplyMove();
}

void Roller::Pressed(const engine::Vector2& touchPoint) {
  SetEnabled(true);
  isHeld = true;
  lastTouchPoint = touchPoint;
}

// The component stays enabled, so the strip coasts on until Update puts it to sleep.
void Roller::Released() { isHeld = false; }

void Roller::MoveToStart() {
  currentCoord = start;
  speed = 0.0f;
  ApplyMove();
  SetEnabled(false);
}

void Roller::MoveToEnd() {
  currentCoord = end;
  speed = 0.0f;
  ApplyMove();
  SetEnabled(false);
}

void HorizontalRoller::CalcFactors() { normalizeFactor = PerPixel(speedFactor, engine::Screen::Width()); }

void HorizontalRoller::Dragged(const engine::Vector2& touchPoint) {
  // With a speedFactor of 2 on a screen 1000 pixels wide, a move of 50 pixels adds 0.1 to the
  // speed.
  const float move = (touchPoint.x - lastTouchPoint.x) * normalizeFactor;
  speed += reverse ? -move : move;
  lastTouchPoint = touchPoint;
}

void HorizontalRoller::ApplyMove() {
  // Before Init has set `tf`, a move changes only the coordinate.
  if (tf) tf->SetLocalPosition(engine::Vector3(currentCoord, initialPosition.y, initialPosition.z));
}

void VerticalRoller::CalcFactors() { normalizeFactor = PerPixel(speedFactor, engine::Screen::Height()); }

void VerticalRoller::Dragged(const engine::Vector2& touchPoint) {
  speed += (touchPoint.y - lastTouchPoint.y) * normalizeFactor;
  lastTouchPoint = touchPoint;
}

void VerticalRoller::ApplyMove() {
  if (tf) tf->SetLocalPosition(engine::Vector3(initialPosition.x, currentCoord, initialPosition.z));
}

void Roller::DeclareType() {
  engine::Reflect<Roller>("Roller")
      .Base<engine::Behaviour>()
      .Field("start", &Roller::start)
      .Field("end", &Roller::end)
      .Field("reverse", &Roller::reverse)
      .Field("speedFactor", &Roller::speedFactor);
}

void HorizontalRoller::DeclareType() {
  engine::Reflect<HorizontalRoller>("HorizontalRoller").Base<Roller>();
}

void VerticalRoller::DeclareType() {
  engine::Reflect<VerticalRoller>("VerticalRoller").Base<Roller>();
}
