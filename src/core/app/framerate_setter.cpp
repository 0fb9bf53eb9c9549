/*
 * Sets the engine's target frame rate once, on creation; the component does not restore the
 * earlier one.
 */
#include "core/app/framerate_setter.h"

#include "platform/reflect/type_registry.h"
#include "platform/time/game_time.h"

void FramerateSetter::OnCreate() { engine::Time::SetTargetFrameRate(60); }

void FramerateSetter::DeclareType() {
  engine::Reflect<FramerateSetter>("FramerateSetter").Base<engine::Behaviour>();
}
