#pragma once
#include <cstdint>

#include "data/local_clock.h"

namespace Vexlo::Notifications::Internal {

// Milliseconds since 1970-01-01 00:00 UTC of a time on the local clock, with the UTC offset in
// force at that very instant, so a daylight-saving change between now and then moves nothing.
// The fraction of a millisecond is dropped.
int64_t UnixMillisFromLocal(Ticks localTime);

}  // namespace Vexlo::Notifications::Internal
