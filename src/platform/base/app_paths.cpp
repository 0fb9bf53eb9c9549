/*
 * Holds two process-wide paths, the asset root and the data folder. Each is worked out from the
 * environment on first use and then kept until a setter or a GlobalState reset replaces it. The
 * getters return references to the live strings, so a kept reference sees later changes.
 */
#include "platform/base/app_paths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/base/global_state.h"
#include "platform/base/log.h"

#ifndef VELMO_DEFAULT_ASSET_DIR
#define VELMO_DEFAULT_ASSET_DIR "assets"
#endif
// Where cmake --install puts the assets, relative to the installed binary's folder.
#ifndef VELMO_ASSETS_FROM_BINARY
#define VELMO_ASSETS_FROM_BINARY "../share/velmo/assets"
#endif

namespace engine {
namespace {

// Looks for assets relative to the running binary: /usr/bin/game leads to /usr/share/velmo/assets.
// Returns an empty string when the link cannot be read, as on systems without /proc, or the folder
// does not exist.
std::string InstalledAssetDir() {
  std::error_code error;
  const std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  const std::filesystem::path assets =
      (binary.parent_path() / VELMO_ASSETS_FROM_BINARY).lexically_normal();
  return std::filesystem::is_directory(assets, error) ? assets.string() : std::string();
}

std::string DefaultAssetRoot() {
  const char* env = std::getenv("VELMO_ASSETS");
  // An empty variable counts as unset; a set one is used without looking whether the folder
  // exists.
  if (env && *env) return std::string(env);
  std::string installed = InstalledAssetDir();
  return installed.empty() ? std::string(VELMO_DEFAULT_ASSET_DIR) : installed;
}

std::string& AssetRootValue() {
  static std::string value = DefaultAssetRoot();
  return value;
}

std::string DefaultDataDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg) return std::string(xdg) + "/velmo";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::string(home) + "/.local/share/velmo";
  // Relative, so it depends on the working directory.
  return "velmo-data";
}

std::string& DataDirValue() {
  static std::string value = DefaultDataDir();
  return value;
}

}  // namespace

const std::string& AppPaths::AssetRoot() { return AssetRootValue(); }
void AppPaths::SetAssetRoot(std::string path) { AssetRootValue() = std::move(path); }
const std::string& AppPaths::DataDir() { return DataDirValue(); }
void AppPaths::SetDataDir(std::string path) { DataDirValue() = std::move(path); }

bool AppPaths::EnsureDataDir() {
  std::error_code error;
  // A folder that already exists is not an error, so repeated calls succeed.
  std::filesystem::create_directories(DataDir(), error);
  if (error) {
    Log::Error(Str("[AppPaths] Cannot create the data folder ", DataDir(), ": ", error.message()));
    return false;
  }
  return true;
}

namespace {
// Works the defaults out again, so the reset picks up changes to the environment and drops paths
// given to the setters.
const GlobalState::SignUp reset([] {
  AssetRootValue() = DefaultAssetRoot();
  DataDirValue() = DefaultDataDir();
});
}  // namespace

}  // namespace engine
