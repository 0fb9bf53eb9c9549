#pragma once
// Cameras make rays of the shared kind.
#include "platform/math/ray.h"
