#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/extensions/printable_extensions.h"
#include "platform/base/log.h"
#include "platform/base/random.h"

class ArrayExtensions {
 public:
  // A uniformly random element; none for an empty array.
  template <typename T>
  static std::optional<T> GetRandom(const std::vector<T>& array,
                                    engine::Random& random = engine::Random::Shared()) {
    if (array.empty()) return std::nullopt;
    return array[static_cast<size_t>(random.Range(0, static_cast<int>(array.size())))];
  }

  // "{a, b}"; "{}" when empty.
  template <typename T>
  static std::string ToPrintableString(const std::vector<T>& array) {
    return printable_detail::Join(array, printable_detail::ItemText<T>, "{", ", ", "}");
  }
  template <typename T>
  static std::string ToPrintableString(const std::vector<T>& array,
                                       const std::function<std::string(const T&)>& converter) {
    return printable_detail::Join(array, converter, "{", ", ", "}");
  }
  // An array of arrays, one inner array per line.
  template <typename T>
  static std::string ToPrintableString(const std::vector<std::vector<T>>& arrays) {
    return printable_detail::Join(
        arrays, [](const std::vector<T>& inner) { return ToPrintableString(inner); }, "{\n\t",
        ",\n\t", "\n}");
  }
};

class ListExtensions {
 public:
  // Removes and returns a uniformly random element; an empty list logs and gives T{}.
  template <typename T>
  static T PopRandom(std::vector<T>& list, engine::Random& random = engine::Random::Shared()) {
    if (list.empty()) {
      engine::Log::Error("List empty while popping");
      return T{};
    }
    return Take(list, static_cast<size_t>(random.Range(0, static_cast<int>(list.size()))));
  }

  // Removes and returns the element at `index`; an index outside the list logs and gives T{}.
  template <typename T>
  static T Pop(std::vector<T>& list, int index) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) {
      engine::Log::Error("Index out of bounds while popping");
      return T{};
    }
    return Take(list, static_cast<size_t>(index));
  }

  // "[a, b]"; "[]" when empty.
  template <typename T>
  static std::string ToPrintableString(const std::vector<T>& list) {
    return printable_detail::Join(list, printable_detail::ItemText<T>, "[", ", ", "]");
  }

 private:
  template <typename T>
  static T Take(std::vector<T>& list, size_t index) {
    T item = std::move(list[index]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    return item;
  }
};
