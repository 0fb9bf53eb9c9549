/*
 * Draws the button each frame and sets the time scale to 0 in the update that sees it pressed.
 */
#include "core/debug/timescale_test.h"

#include "platform/reflect/type_registry.h"
#include "platform/render/debug_gui.h"
#include "platform/time/game_time.h"

void TimescaleTest::Update() {
  if (engine::DebugGui::Button(engine::Rect{0, 0, 100, 50}, "Slow")) engine::Time::SetTimeScale(0.0f);
}

void TimescaleTest::DeclareType() {
  engine::Reflect<TimescaleTest>("TimescaleTest").Base<engine::Behaviour>();
}
