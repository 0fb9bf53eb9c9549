#pragma once
#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Vexlo::Ads::Internal {

// A member of a known name holding the wrong kind of value; the document is then refused as a
// whole, like text the reader rejects.
class JsonShapeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reading members onto record fields: an absent member keeps the field's default, a member of
// the wrong type throws JsonShapeError naming its path.
namespace json_members {

using Json = nlohmann::ordered_json;

// The parsed document, or none with the reader's message.
std::optional<Json> Parse(std::string_view text, std::string& error);

const Json* Find(const Json& object, const char* name);
void Read(const Json& object, const char* name, bool& value, const std::string& path);
void Read(const Json& object, const char* name, int& value, const std::string& path);
// null reads as none.
void Read(const Json& object, const char* name, std::optional<std::string>& value,
          const std::string& path);
// null reads as an empty list.
void Read(const Json& object, const char* name, std::vector<std::string>& value,
          const std::string& path);
void Read(const Json& object, const char* name, std::vector<int>& value, const std::string& path);

int AsInt(const Json& value, const std::string& path);
void RequireObject(const Json& value, const std::string& path);

Json Nullable(const std::optional<std::string>& value);

}  // namespace json_members
}  // namespace Vexlo::Ads::Internal
