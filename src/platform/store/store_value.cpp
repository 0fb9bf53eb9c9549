/*
 * Names a value's type by variant index, so the cases must follow StoreValue's order.
 */
#include "platform/store/store_value.h"

namespace engine {

const char* StoreValueTypeName(const StoreValue& value) {
  switch (value.index()) {
    case 0: return "string";
    case 1: return "int";
    default: return "float";
  }
}

}  // namespace engine
