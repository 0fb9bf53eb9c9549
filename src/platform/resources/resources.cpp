/*
 * Maps a type and a path to one shared resource object held in a process-wide catalogue. LoadAs
 * looks in the cache, then takes the type's loader, finds a file by that loader's extensions, runs
 * the loader and stores the result. Failures are not stored, so a path that gave nothing is looked
 * for again on the next call.
 */
#include "platform/resources/resources.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <unordered_map>

#include "platform/base/app_paths.h"
#include "platform/base/global_state.h"
#include "platform/base/log.h"
#include "platform/resources/builtin_loaders.h"

namespace engine {
namespace {

struct LoaderEntry {
  std::vector<std::string> extensions;
  std::function<std::shared_ptr<Resource>(const std::string&, const std::string&)> load;
};

struct Catalogue {
  std::unordered_map<std::type_index, LoaderEntry> loaders;
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Resource>> cache;
  bool builtinsAdded = false;
};

// Built on first use, so it is ready even for calls made from static initialisers of other files.
Catalogue& C() {
  static Catalogue catalogue;
  return catalogue;
}

void EnsureBuiltins() {
  if (C().builtinsAdded) return;
  // Set before the call below: a loader registered in there comes back here through AddLoader,
  // which would otherwise recurse without end.
  C().builtinsAdded = true;
  RegisterBuiltinLoaders();
}

// Resource paths stay inside the resource root.
bool IsSafePath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
  size_t start = 0;
  while (start <= path.size()) {
    const size_t slash = path.find('/', start);
    // "Prefabs/Wheel" gives "Prefabs", then "Wheel" from index 8 to the end. Only a whole part
    // equal to ".." is refused, so "a..b" passes.
    const std::string_view part = path.substr(start, slash == std::string_view::npos ? slash : slash - start);
    if (part == "..") return false;
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return true;
}

}  // namespace

void Resources::AddLoader(std::type_index type, std::vector<std::string> extensions,
                          AnyLoader loader) {
  // Built-ins go in first, so a loader given here for the same type replaces the built-in one
  // instead of being overwritten later.
  EnsureBuiltins();
  C().loaders[type] = LoaderEntry{std::move(extensions), std::move(loader)};
}

std::string Resources::FindFile(std::string_view path, const std::vector<std::string>& extensions) {
  if (!IsSafePath(path)) return {};
  const std::string base = AppPaths::AssetRoot() + "/" + std::string(path);
  std::error_code error;
  for (const std::string& extension : extensions) {
    // The extension is appended as it stands, so it must bring its own dot; the first one that
    // names a regular file wins.
    const std::string file = base + extension;
    if (std::filesystem::is_regular_file(file, error)) return file;
  }
  return {};
}

std::optional<std::string> Resources::ReadFile(const std::string& file) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"), &std::fclose);
  if (!in) return std::nullopt;
  // Straight into a string of the file's size: a stream copy cost as much as reading a mesh.
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  std::string text(error ? 0 : static_cast<size_t>(size), '\0');
  // Cut to the bytes really read, so a file that shrank leaves no zeros at the end.
  text.resize(std::fread(text.data(), 1, text.size(), in.get()));
  // A file that grew since, or one whose size is not known, is read on to its end.
  char piece[4096];
  while (const size_t read = std::fread(piece, 1, sizeof piece, in.get())) text.append(piece, read);
  if (std::ferror(in.get())) return std::nullopt;
  return text;
}

std::shared_ptr<Resource> Resources::LoadAs(std::type_index type, std::string_view path, bool warn) {
  EnsureBuiltins();
  auto key = std::make_pair(type, std::string(path));
  auto cached = C().cache.find(key);
  if (cached != C().cache.end()) return cached->second;

  auto loader = C().loaders.find(type);
  if (loader == C().loaders.end()) {
    Log::Error(Str("[Resources] No loader for the type of \"", path, "\""));
    return nullptr;
  }
  const std::string file = FindFile(path, loader->second.extensions);
  if (file.empty()) {
    if (warn) Log::Warning(Str("[Resources] No resource at \"", path, "\""));
    return nullptr;
  }
  std::shared_ptr<Resource> resource = loader->second.load(file, std::string(path));
  if (!resource) {
    // Logged whatever `warn` says: that flag silences only the case where no file was found.
    Log::Warning(Str("[Resources] Could not load \"", path, "\" from ", file));
    return nullptr;
  }
  resource->path_ = std::string(path);
  C().cache.emplace(std::move(key), resource);
  return resource;
}

// Holders keep the objects they have, and the next load of the same path makes a new one. Loaders
// stay registered.
void Resources::ClearCache() { C().cache.clear(); }

namespace {
const GlobalState::SignUp reset([] {
  Resources::ClearCache();
});
}  // namespace

}  // namespace engine
