#pragma once
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

// Log texts of collections (debug output only).

namespace printable_detail {

template <typename T>
std::string ItemText(const T& item) {
  if constexpr (std::is_pointer_v<T>) {
    if (item == nullptr) return "null";
    return ItemText(*item);
  } else {
    std::ostringstream out;
    out << item;
    return out.str();
  }
}

template <typename T, typename Converter>
std::string Join(const std::vector<T>& items, Converter&& converter, const char* opening,
                 const char* separator, const char* ending) {
  std::string out = opening;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += separator;
    out += converter(items[i]);
  }
  return out + ending;
}

}  // namespace printable_detail

namespace Extensions::Printables {

enum class PrintDir { Horizontal = 0, Vertical = 1 };

struct Options {
  const char* opening;
  const char* separator;
  const char* ending;

  static const Options horizontal;
  static const Options vertical;
};

inline const Options Options::horizontal{"{ ", ", ", " }"};
inline const Options Options::vertical{"{\n  ", ",\n  ", "\n}"};

class PrintableExtensions {
 public:
  // "<nullCollection>" for none, "{}" when empty; a missing item prints "null".
  template <typename T>
  static std::string ToPrintableString(const std::vector<T>* collection,
                                       PrintDir dir = PrintDir::Horizontal) {
    return ToPrintableString<T>(collection, printable_detail::ItemText<T>, dir);
  }
  template <typename T>
  static std::string ToPrintableString(const std::vector<T>* collection,
                                       const std::function<std::string(const T&)>& converter,
                                       PrintDir dir = PrintDir::Horizontal) {
    if (!collection) return "<nullCollection>";
    if (collection->empty()) return "{}";
    const Options& options = dir == PrintDir::Vertical ? Options::vertical : Options::horizontal;
    return printable_detail::Join(*collection, converter, options.opening, options.separator,
                                  options.ending);
  }
};

}  // namespace Extensions::Printables
