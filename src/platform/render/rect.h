#pragma once
#include "platform/reflect/field_codec.h"

namespace engine {

// A rectangle by its lower-left corner and size; written [x, y, width, height] in JSON.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
  bool operator==(const Rect&) const = default;
  bool Contains(float px, float py) const { return px >= x && py >= y && px < x + width && py < y + height; }
};

bool ReadField(const Json& json, Rect& value, LoadContext& context);
Json WriteField(const Rect& value, SaveContext& context);

}  // namespace engine
