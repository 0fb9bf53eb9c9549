/*
 * Parses a JSON document into a string map, answers lookups from it and writes it back out.
 * Parsing fills a local config and returns it only once every value has passed, so a caller gets
 * the whole document or none of it. The map is ordered, so listings come out sorted by key.
 */
#include "ads/parameters/parameter_config.h"

#include <nlohmann/json.hpp>

#include "ads/parameters/missing_parameter_error.h"

const std::string& ParameterConfig::Get(const std::string& key) const {
  auto found = parameters_.find(key);
  if (found == parameters_.end()) throw MissingParameterError(key);
  return found->second;
}

// On a miss `value` is left untouched, so a caller can put a default there first.
bool ParameterConfig::TryGet(const std::string& key, std::string& value) const {
  auto found = parameters_.find(key);
  if (found == parameters_.end()) return false;
  value = found->second;
  return true;
}

std::map<std::string, std::string> ParameterConfig::GetAll(const KeyTest& test) const {
  std::map<std::string, std::string> result;
  // Calling an empty std::function would throw std::bad_function_call.
  if (!test) return result;
  for (const auto& [key, value] : parameters_) {
    if (test(key)) result.emplace(key, value);
  }
  return result;
}

std::string ParameterConfig::GetDebugString() const {
  std::string text;
  for (const auto& [key, value] : parameters_) text += "\t" + key + ": " + value + "\n";
  return text;
}

std::optional<ParameterConfig> ParameterConfig::FromJson(const std::string& text, std::string* error) {
  auto fail = [error](std::string why) -> std::optional<ParameterConfig> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  // The false argument turns parse exceptions off; bad text comes back as a discarded value
  // instead.
  nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded()) return fail("not valid JSON");
  if (!json.is_object()) return fail("not a JSON object");
  ParameterConfig config;
  auto members = json.find("parameters");
  // A missing or null "parameters" is a valid, empty config: "{}" succeeds with no entries.
  if (members == json.end() || members->is_null()) return config;
  if (!members->is_object()) return fail("\"parameters\" is not an object");
  for (auto it = members->begin(); it != members->end(); ++it) {
    if (!it.value().is_string()) return fail("the value of \"" + it.key() + "\" is not a string");
    config.parameters_.emplace(it.key(), it.value().get<std::string>());
  }
  return config;
}

std::string ParameterConfig::ToJson() const {
  nlohmann::json json = {{"parameters", nlohmann::json::object()}};
  for (const auto& [key, value] : parameters_) json["parameters"][key] = value;
  // By default dump throws on invalid UTF-8; in this mode it writes a replacement character, so
  // such bytes do not survive a round trip.
  return json.dump(4, ' ', false, nlohmann::json::error_handler_t::replace);
}
