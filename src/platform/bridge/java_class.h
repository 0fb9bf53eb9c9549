#pragma once
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/bridge/java_bridge.h"

namespace engine {

// A handle to one Java class by name, calling through the bridge in use at the time of the call.
//   JavaClass plugin("com.corvantis.localegetter.EnginePlugin");
//   std::optional<std::string> locale = plugin.CallStatic<std::string>("getCurrentLocaleString");
class JavaClass {
 public:
  explicit JavaClass(std::string className) : className_(std::move(className)) {}

  const std::string& Name() const { return className_; }
  bool Exists() const { return JavaBridge::Current().HasClass(className_); }

  // A method without a result; false (logged by the bridge) when the call failed.
  bool CallStatic(const std::string& method, const std::vector<JavaValue>& args = {}) const {
    return JavaBridge::Current().CallStatic(className_, method, args, JavaType::Void).has_value();
  }

  // A method returning boolean (bool), int (int32_t), long (int64_t) or String (std::string).
  // None when the call failed, or when a String method returned null.
  template <typename T>
  std::optional<T> CallStatic(const std::string& method,
                              const std::vector<JavaValue>& args = {}) const {
    std::optional<JavaValue> value =
        JavaBridge::Current().CallStatic(className_, method, args, TypeOf<T>());
    if (!value || !std::holds_alternative<T>(*value)) return std::nullopt;
    return std::get<T>(*value);
  }

 private:
  template <typename T>
  static constexpr JavaType TypeOf() {
    if constexpr (std::is_same_v<T, bool>)
      return JavaType::Boolean;
    else if constexpr (std::is_same_v<T, int32_t>)
      return JavaType::Int;
    else if constexpr (std::is_same_v<T, int64_t>)
      return JavaType::Long;
    else {
      static_assert(std::is_same_v<T, std::string>, "bool, int32_t, int64_t or std::string");
      return JavaType::String;
    }
  }

  std::string className_;
};

}  // namespace engine
