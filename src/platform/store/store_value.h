#pragma once
#include <string>
#include <variant>

namespace engine {

// One typed value of the key-value store.
using StoreValue = std::variant<std::string, int, float>;

// "string", "int" or "float": the name used in log lines and in the database's type column.
const char* StoreValueTypeName(const StoreValue& value);

}  // namespace engine
