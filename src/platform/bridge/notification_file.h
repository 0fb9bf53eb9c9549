#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

// The file in which the desktop notification stand-in keeps its channels and scheduled
// notifications:
//   {"currentNum": 3, "channels": [{...NotifChannelData fields}], "notifications": [{...}]}
//
// A missing file is an empty document. An unreadable one (not JSON, or not of that shape) is
// logged, moved aside to PATH.corrupt (PATH.corrupt.2, ... when taken) and read as empty.
nlohmann::json LoadNotificationFile(const std::string& path);
// Writes through a temporary file and a rename, so a crash leaves the old or the new file.
// False (logged) when it cannot be written.
bool SaveNotificationFile(const std::string& path, const nlohmann::json& document);

nlohmann::json EmptyNotificationDocument();

}  // namespace engine
