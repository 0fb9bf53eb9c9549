#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/reflect/field_codec.h"

namespace engine {

// Something loaded by path from the resource root.
class Resource {
 public:
  virtual ~Resource() = default;
  const std::string& Path() const { return path_; }

 private:
  friend class Resources;
  std::string path_;
};

// The resource catalogue: resources by path below the resource root, without extension
// ("Prefabs/DataManager", "Materials/Skids"). Each resource type has a loader for its file
// extensions; loads are cached. A missing or broken resource gives none and a warning naming it.
class Resources {
 public:
  template <typename T>
  using Loader = std::function<std::shared_ptr<T>(const std::string& file, const std::string& path)>;

  template <typename T>
  static void RegisterLoader(std::vector<std::string> extensions, Loader<T> loader) {
    AddLoader(typeid(T), std::move(extensions),
              [loader = std::move(loader)](const std::string& file, const std::string& path) {
                return std::static_pointer_cast<Resource>(loader(file, path));
              });
  }

  template <typename T>
  static std::shared_ptr<T> Load(std::string_view path) {
    return std::static_pointer_cast<T>(LoadAs(typeid(T), path, true));
  }
  // The same without the warning, for optional resources.
  template <typename T>
  static std::shared_ptr<T> TryLoad(std::string_view path) {
    return std::static_pointer_cast<T>(LoadAs(typeid(T), path, false));
  }

  // The file behind a path for one of the extensions; empty when there is none.
  static std::string FindFile(std::string_view path, const std::vector<std::string>& extensions);
  static std::optional<std::string> ReadFile(const std::string& file);
  static void ClearCache();

 private:
  using AnyLoader = std::function<std::shared_ptr<Resource>(const std::string&, const std::string&)>;
  static void AddLoader(std::type_index type, std::vector<std::string> extensions, AnyLoader loader);
  static std::shared_ptr<Resource> LoadAs(std::type_index type, std::string_view path, bool warn);
};

// A text resource (.txt, .json, .csv).
class TextAsset : public Resource {
 public:
  explicit TextAsset(std::string text) : text_(std::move(text)) {}
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

// A resource field is written as its path.
template <typename T>
  requires std::is_base_of_v<Resource, T>
bool ReadField(const Json& json, std::shared_ptr<T>& value, LoadContext& context) {
  if (json.is_null() || (json.is_string() && json.get<std::string>().empty())) {
    value.reset();
    return true;
  }
  if (!json.is_string()) return false;
  value = Resources::Load<T>(json.get<std::string>());
  if (!value) context.Error("missing resource \"" + json.get<std::string>() + "\"");
  return value != nullptr;
}

template <typename T>
  requires std::is_base_of_v<Resource, T>
Json WriteField(const std::shared_ptr<T>& value, SaveContext&) {
  if (!value) return nullptr;
  return value->Path();
}

}  // namespace engine
