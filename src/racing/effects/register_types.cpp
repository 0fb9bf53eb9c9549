#include "racing/effects/register_types.h"

#include "platform/reflect/type_registry.h"

void RegisterRacingEffectTypes() {}
