#pragma once
#include <optional>
#include <string>

namespace engine {

// Why `url` is not an http or https address we may fetch or open, or none when it is one.
std::optional<std::string> WebAddressProblem(const std::string& url);

}  // namespace engine
