/*
 * Turns a shop row's id into text: 10 gives "GoldPackFree", an unlisted 7 gives "7".
 */
#include "frontend/menus/store_item_id.h"

std::string StoreItemName(StoreItemID id) {
  switch (id) {
    case StoreItemID::GoldPackFree:
      return "GoldPackFree";
  }
  return std::to_string(static_cast<int>(id));
}
