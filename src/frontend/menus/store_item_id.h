#pragma once
#include <nlohmann/json.hpp>
#include <string>

// The shop's rows.
enum class StoreItemID { GoldPackFree = 10 };

NLOHMANN_JSON_SERIALIZE_ENUM(StoreItemID, {{StoreItemID::GoldPackFree, "GoldPackFree"}})

// "GoldPackFree"; the number for a value outside the list.
std::string StoreItemName(StoreItemID id);
