#include "racing/audio/register_types.h"

#include "platform/reflect/type_registry.h"

void RegisterRacingCarAudioTypes() {}
