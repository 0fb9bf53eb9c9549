#pragma once
#include <string>

namespace engine {

// Where the game finds its resources and keeps its files.
class AppPaths {
 public:
  // The resource root: VELMO_ASSETS when set; else the installed assets beside the running binary
  // (see cmake --install); else the source tree's assets/ of the build that made it.
  static const std::string& AssetRoot();
  static void SetAssetRoot(std::string path);

  // The application data folder: --data-dir, else $XDG_DATA_HOME/velmo, else ~/.local/share/velmo.
  static const std::string& DataDir();
  static void SetDataDir(std::string path);
  // Creates the data folder when missing; false (logged) when it cannot be made.
  static bool EnsureDataDir();
};

}  // namespace engine
