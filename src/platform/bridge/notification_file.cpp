/*
 * Loads and saves the notification document as one JSON file. Loading returns the parsed document
 * if its shape is right and an empty one otherwise, after trying to rename a malformed file out of
 * the way. Saving writes a temporary file beside the target and then renames it over the target,
 * so a failed write leaves the earlier file as it was.
 */
#include "platform/bridge/notification_file.h"

#include <climits>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

#include "platform/base/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
constexpr const char* kTag = "[NotificationEnginePlugin] ";

// An empty list passes. Entries must be flat objects, so one holding a nested list or object is
// refused. With needsIntId, {"id": 7} passes but {"id": "7"} does not.
bool IsListOfRecords(const nlohmann::json& list, bool needsIntId) {
  if (!list.is_array()) return false;
  for (const nlohmann::json& entry : list) {
    if (!entry.is_object()) return false;
    for (const auto& [name, value] : entry.items()) {
      if (value.is_structured()) return false;
    }
    if (needsIntId && !(entry.contains("id") && entry["id"].is_number_integer())) return false;
  }
  return true;
}

// Why the document is not one of ours, or none.
std::optional<std::string> ShapeProblem(const nlohmann::json& document) {
  if (!document.is_object()) return "not a JSON object";
  // The order of the tests matters: the key must exist before a const document is indexed, and be
  // a whole number before it is read. Reading 64 bits lets 2147483648 be seen as too large instead
  // of being cut to an int.
  if (!document.contains("currentNum") || !document["currentNum"].is_number_integer() ||
      document["currentNum"].get<int64_t>() < 0 ||
      document["currentNum"].get<int64_t>() > INT_MAX) {
    return "no \"currentNum\" from 0 to 2147483647";
  }
  if (!document.contains("channels") || !IsListOfRecords(document["channels"], false)) {
    return "\"channels\" is not a list of records";
  }
  if (!document.contains("notifications") || !IsListOfRecords(document["notifications"], true)) {
    return "\"notifications\" is not a list of records with whole-number ids";
  }
  return std::nullopt;
}

void MoveAside(const std::string& path) {
  std::string target = path + ".corrupt";
  // Looks for a free name, trying .corrupt, then .corrupt.2, .corrupt.3 and so on, because a
  // rename could replace a file kept earlier.
  for (int n = 2; fs::exists(target); ++n) target = Str(path, ".corrupt.", n);
  std::error_code error;
  fs::rename(path, target, error);
  if (error) {
    Log::Error(
        Str(kTag, "Cannot move ", path, " aside: ", error.message(), "; it will be overwritten"));
  } else {
    Log::Warning(Str(kTag, "Kept the unreadable file as ", target));
  }
}

}  // namespace

nlohmann::json EmptyNotificationDocument() {
  return {{"currentNum", 0},
          {"channels", nlohmann::json::array()},
          {"notifications", nlohmann::json::array()}};
}

nlohmann::json LoadNotificationFile(const std::string& path) {
  std::error_code error;
  // A missing file is normal on a first start and is not logged. With the error argument a failed
  // check does not throw and also counts as missing.
  if (!fs::exists(path, error)) return EmptyNotificationDocument();
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Error(Str(kTag, "Cannot read ", path, "; starting with no notifications"));
    return EmptyNotificationDocument();
  }
  std::stringstream text;
  text << in.rdbuf();
  // Closed before MoveAside renames the file, since some systems, such as Windows, may refuse to
  // rename an open one.
  in.close();
  // The last argument turns exceptions off: bad JSON gives a discarded value, which is tested
  // before ShapeProblem looks at the document.
  nlohmann::json document = nlohmann::json::parse(text.str(), nullptr, false);
  std::optional<std::string> problem = document.is_discarded()
                                           ? std::optional<std::string>("not valid JSON")
                                           : ShapeProblem(document);
  if (!problem) return document;
  Log::Error(Str(kTag, "Notifications file ", path, " is unreadable (", *problem,
                 "); starting with no notifications"));
  MoveAside(path);
  return EmptyNotificationDocument();
}

bool SaveNotificationFile(const std::string& path, const nlohmann::json& document) {
  std::error_code error;
  const fs::path parent = fs::path(path).parent_path();
  // The error is not checked here, because a folder that could not be made shows up below when the
  // temporary file fails to open.
  if (!parent.empty()) fs::create_directories(parent, error);
  const std::string temporary = path + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << document.dump(2) << "\n";
    // Flushed before the test, as buffered text may fail only when it is really written. The block
    // then closes the stream ahead of the rename.
    out.flush();
    if (!out) {
      Log::Error(Str(kTag, "Cannot write ", temporary));
      fs::remove(temporary, error);
      return false;
    }
  }
  fs::rename(temporary, path, error);
  if (error) {
    Log::Error(Str(kTag, "Cannot replace ", path, ": ", error.message()));
    // The target was not replaced, so only the temporary copy is cleared away.
    fs::remove(temporary, error);
    return false;
  }
  return true;
}

}  // namespace engine
