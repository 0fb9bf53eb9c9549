#pragma once
// The countdown displays live with the other race notices.
#include "racing/hud/race_notices.h"
