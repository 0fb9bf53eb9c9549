/*
 * Keeps the picture size in file-level variables; SetSize raises each side to at least 1 pixel.
 */
#include "platform/render/screen.h"

#include <algorithm>

namespace engine {
namespace {
int width = 1280;
int height = 720;
}  // namespace

int Screen::Width() { return width; }
int Screen::Height() { return height; }

void Screen::SetSize(int w, int h) {
  width = std::max(w, 1);
  height = std::max(h, 1);
}

}  // namespace engine
