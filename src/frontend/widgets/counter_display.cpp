/*
 * Rolls an integer from prevVal to nextVal in a straight line and writes it out as formatted text.
 * SetAnimated enables the per-frame update, which disables itself at the end; SetImmediate and
 * StopAnimation cut a roll short.
 */
#include "frontend/widgets/counter_display.h"

#include "core/extensions/helper.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/text_mesh.h"
#include "platform/time/game_time.h"

void PlayerInfoBarItem::Update() {
  if (animProgress < 1.0f) {
    animProgress += engine::Time::DeltaTime() * speed;
    const float t = animProgress < 1.0f ? animProgress : 1.0f;
    // The cast drops the fraction: from 100 to 200 at t = 0.255 the counter shows 125.
    val = static_cast<int>(static_cast<float>(prevVal) + static_cast<float>(nextVal - prevVal) * t);
    Refresh();
  } else {
    // Lands on the exact integer, which the float sum above can miss for large values.
    val = nextVal;
    Refresh();
    SetEnabled(false);
  }
}

void PlayerInfoBarItem::SetImmediate(int value) {
  SetEnabled(false);
  val = value;
  Refresh();
}

void PlayerInfoBarItem::SetAnimated(int value) {
  if (value == val) return;
  nextVal = value;
  // Starts from the number now shown, so a change in the middle of a roll continues without a
  // jump.
  prevVal = val;
  animProgress = 0.0f;
  SetEnabled(true);
}

void PlayerInfoBarItem::StopAnimation() {
  // SetImmediate leaves nextVal untouched, so without a roll in progress it may be out of date and
  // must not reach val.
  if (!Enabled()) return;
  val = nextVal;
  SetEnabled(false);
  Refresh();
}

void PlayerInfoBarItem::Refresh() {
  if (display) display->text = Helper::numberFormatter.N0(val);
}

void PlayerInfoBarItem::DeclareType() {
  engine::Reflect<PlayerInfoBarItem>("PlayerInfoBarItem")
      .Base<engine::Behaviour>()
      .Field("display", &PlayerInfoBarItem::display)
      .Field("speed", &PlayerInfoBarItem::speed);
}
