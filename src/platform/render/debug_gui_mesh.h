#pragma once
#include <vector>

#include "platform/render/debug_gui.h"
#include "platform/render/font.h"
#include "platform/render/mesh.h"

namespace engine {

// Height of the debug GUI's text, pixels per em.
inline constexpr float kDebugGuiTextSize = 15.0f;

// Fills `mesh` with GUI commands, in pixels from the bottom-left corner of a screen
// `screenHeight` pixels tall, at z 0. Consecutive fills share a submesh, as do consecutive
// texts, so that drawing the submeshes in order keeps the call order. Returns per submesh
// whether it is text (drawn with the font's glyphs). Characters that do not fit across the
// rectangle, or whose middle lies above or below it, are left out; without a font no text is
// drawn.
std::vector<bool> BuildGuiMesh(const std::vector<GuiCommand>& commands, const Font* font, float screenHeight,
                               Mesh& mesh);

}  // namespace engine
