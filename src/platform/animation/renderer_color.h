#pragma once
#include "platform/math/vector_math.h"

namespace engine {

class Renderer;

// The colour a fade or colour tween changes on a renderer: a sprite's or a text's colour, the
// main colour of anything else's own material (copied from the shared one on first change).
// False for a renderer whose material has no main colour.
bool GetRendererColor(Renderer& renderer, Color& color);
void SetRendererColor(Renderer& renderer, const Color& color);

}  // namespace engine
