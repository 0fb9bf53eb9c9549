/*
 * Reads and writes a Rect as four floats in a fixed order, leaving the target unchanged when
 * reading fails.
 */
#include "platform/render/rect.h"

namespace engine {

bool ReadField(const Json& json, Rect& value, LoadContext&) {
  float v[4];
  if (!detail::ReadFloats(json, v, 4)) return false;
  value = Rect{v[0], v[1], v[2], v[3]};
  return true;
}

Json WriteField(const Rect& value, SaveContext&) {
  return Json::array({value.x, value.y, value.width, value.height});
}

}  // namespace engine
