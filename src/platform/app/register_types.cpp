/*
 * Gathers the modules' register functions behind one call, scene types first; a new module's types
 * become known to the app once its function is added to the list.
 */
#include "platform/app/register_types.h"

#include "platform/animation/register_types.h"
#include "platform/audio/register_types.h"
#include "platform/input/register_types.h"
#include "platform/physics/register_types.h"
#include "platform/render/register_types.h"
#include "platform/scene/register_types.h"
#include "platform/ui/register_types.h"

namespace engine {

void RegisterPlatformTypes() {
  RegisterSceneTypes();
  RegisterAudioTypes();
  RegisterInputTypes();
  RegisterPhysicsTypes();
  RegisterRenderTypes();
  RegisterAnimationTypes();
  RegisterUiTypes();
}

}  // namespace engine
