#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/bridge/java_value.h"

namespace engine {

struct JavaField {
  std::string name;
  JavaType type;
};

// A Java object made by class name, with public fields set by name. An object of a declared class
// starts with every declared field at its default and refuses unknown fields and values of the
// wrong type (logged), as the Java side would; an open object takes any field.
class JavaObject {
 public:
  // An open object (the recording fake's).
  explicit JavaObject(std::string className) : className_(std::move(className)) {}
  JavaObject(std::string className, std::vector<JavaField> declared);

  const std::string& ClassName() const { return className_; }
  // False (logged) when the class has no such field of that type.
  bool Set(const std::string& field, JavaValue value);
  // Null when the field is not there.
  const JavaValue* Get(const std::string& field) const;
  template <typename T>
  std::optional<T> GetAs(const std::string& field) const {
    const JavaValue* value = Get(field);
    if (!value || !std::holds_alternative<T>(*value)) return std::nullopt;
    return std::get<T>(*value);
  }
  // In the order they were first set (declared ones in declaration order).
  const std::vector<std::pair<std::string, JavaValue>>& Fields() const { return fields_; }

 private:
  std::string className_;
  std::optional<std::vector<JavaField>> declared_;
  std::vector<std::pair<std::string, JavaValue>> fields_;
};

}  // namespace engine
