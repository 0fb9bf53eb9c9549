#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The 32 object layers and their names. Layers without a name read as "".
class Layers {
 public:
  static constexpr int kCount = 32;
  static void SetName(int layer, std::string name);
  static const std::string& Name(int layer);
  // -1 for an unknown name.
  static int FromName(std::string_view name);
  // A mask with the bits of the named layers; unknown names are logged and skipped.
  static uint32_t Mask(std::initializer_list<std::string_view> names);
  static void ResetToDefaults();
};

}  // namespace engine
