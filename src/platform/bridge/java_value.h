#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <variant>

namespace engine {

class JavaObject;

// The Java types that cross the bridge. Object stands for any Java object, null included.
enum class JavaType { Void, Boolean, Int, Long, String, Object };

// A value crossing the bridge: monostate is Java's null (or no value, for a void method).
// Pass int64_t for a Java long: a plain int is a Java int.
using JavaValue =
    std::variant<std::monostate, bool, int32_t, int64_t, std::string, std::shared_ptr<JavaObject>>;

const char* JavaTypeName(JavaType type);
// The type a value has; null counts as Object.
JavaType JavaTypeOf(const JavaValue& value);
// Whether `value` may be passed where `type` is declared (null fits String and Object).
bool JavaValueFits(const JavaValue& value, JavaType type);
// Java's default of a field of that type: 0, false or null.
JavaValue JavaDefaultValue(JavaType type);
// Text for logs and records: 5, 5L, true, "text", null, or Class{field=value, ...}.
std::string DescribeJavaValue(const JavaValue& value);

}  // namespace engine
