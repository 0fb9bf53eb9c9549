/*
 * Ties the variant that carries Java values to the list of Java types: which type a value has,
 * where it may be passed, what an unset field holds and how a value reads in a log.
 */
#include "platform/bridge/java_value.h"

#include "platform/base/log.h"
#include "platform/bridge/java_object.h"

namespace engine {

const char* JavaTypeName(JavaType type) {
  switch (type) {
    case JavaType::Void: return "void";
    case JavaType::Boolean: return "boolean";
    case JavaType::Int: return "int";
    case JavaType::Long: return "long";
    case JavaType::String: return "String";
    case JavaType::Object: return "Object";
  }
  return "?";
}

JavaType JavaTypeOf(const JavaValue& value) {
  // The indices follow the order of the alternatives in JavaValue, so adding or moving one means
  // changing this switch. Null (0) and an object pointer (5) both end in the default.
  switch (value.index()) {
    case 1: return JavaType::Boolean;
    case 2: return JavaType::Int;
    case 3: return JavaType::Long;
    case 4: return JavaType::String;
    default: return JavaType::Object;
  }
}

bool JavaValueFits(const JavaValue& value, JavaType type) {
  // Null is tested first because JavaTypeOf calls it Object, which would refuse it for a String.
  // An empty object pointer is not monostate and fits Object only.
  if (std::holds_alternative<std::monostate>(value)) {
    return type == JavaType::String || type == JavaType::Object;
  }
  return JavaTypeOf(value) == type;
}

JavaValue JavaDefaultValue(JavaType type) {
  switch (type) {
    case JavaType::Boolean: return false;
    // The width is spelled out so that the variant holds the alternative that matches the declared
    // type.
    case JavaType::Int: return int32_t{0};
    case JavaType::Long: return int64_t{0};
    default: return std::monostate{};
  }
}

std::string DescribeJavaValue(const JavaValue& value) {
  if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
  if (const auto* number = std::get_if<int32_t>(&value)) return std::to_string(*number);
  if (const auto* number = std::get_if<int64_t>(&value)) return std::to_string(*number) + "L";
  if (const auto* text = std::get_if<std::string>(&value)) return "\"" + *text + "\"";
  if (const auto* object = std::get_if<std::shared_ptr<JavaObject>>(&value)) {
    if (!*object) return "null";
    std::string text = (*object)->ClassName() + "{";
    bool first = true;
    for (const auto& [name, field] : (*object)->Fields()) {
      // Calls itself for nested objects, so fields must not lead back to an object already being
      // described. An object of class A with n = 5 and s null reads A{n=5, s=null}.
      text += Str(first ? "" : ", ", name, "=", DescribeJavaValue(field));
      first = false;
    }
    return text + "}";
  }
  return "null";
}

}  // namespace engine
