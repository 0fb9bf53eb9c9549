/*
 * Defines the input layer's registration hook, which registers nothing yet.
 */
#include "platform/input/register_types.h"

namespace engine {

void RegisterInputTypes() {}

}  // namespace engine
