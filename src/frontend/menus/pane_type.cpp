/*
 * Looks a screen's name up in the enum's JSON table.
 */
#include "frontend/menus/pane_type.h"

#include <string>

std::string PaneTypeName(PaneType type) {
  const nlohmann::json name = type;
  return name.is_string() ? name.get<std::string>() : std::to_string(static_cast<int>(type));
}
