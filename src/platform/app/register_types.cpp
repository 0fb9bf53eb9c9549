#include "platform/app/register_types.h"

#include "platform/scene/register_types.h"

namespace engine {

void RegisterPlatformTypes() { RegisterSceneTypes(); }

}  // namespace engine
