#pragma once
#include <optional>
#include <string_view>

// The highest ad content rating a request may ask for.
enum class AdContentFiltering { None = 0, G = 1, PG = 2, T = 3, MA = 4 };

const char* AdContentFilteringName(AdContentFiltering filtering);
// The name compared ignoring case; none when it names no value.
std::optional<AdContentFiltering> AdContentFilteringFromName(std::string_view name);
