#include "core/app/framerate_setter.h"

#include "platform/time/game_time.h"

void FramerateSetter::OnCreate() { engine::Time::SetTargetFrameRate(60); }
