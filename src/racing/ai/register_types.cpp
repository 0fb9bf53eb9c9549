#include "racing/ai/register_types.h"

#include "platform/reflect/type_registry.h"

void RegisterRacingAiTypes() {}
