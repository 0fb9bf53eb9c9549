#pragma once
#include "platform/resources/resources.h"

namespace engine {

// A parsed JSON document.
class JsonAsset : public Resource {
 public:
  explicit JsonAsset(Json json) : json_(std::move(json)) {}
  const Json& Document() const { return json_; }

 private:
  Json json_;
};

// Parses JSON text; none, with the parser's message in `error`, for malformed text.
std::optional<Json> ParseJson(const std::string& text, std::string* error = nullptr);

}  // namespace engine
