#pragma once
#include <optional>
#include <string_view>

namespace engine {

// Which platform the game believes it runs on (--platform): the desktop counts as the editor
// unless told otherwise.
enum class RuntimePlatform { Editor, Android, IOS };

class Platform {
 public:
  static RuntimePlatform Current();
  static void Set(RuntimePlatform platform);
  static std::optional<RuntimePlatform> FromName(std::string_view name);
  static const char* Name(RuntimePlatform platform);
  static bool IsHeadless();
  static void SetHeadless(bool headless);
};

}  // namespace engine
