/*
 * Sends each public call through one helper that checks the switch, joins tag and message, and
 * cleans the line.
 */
#include "ads/parameters/ads_logger.h"

#include <string>

#include "ads/parameters/ad_parameters.h"
#include "ads/parameters/log_safe_text.h"
#include "platform/base/log.h"

namespace {

// The switch is read on each call, so a change takes effect at once. Cleaning follows the join, so
// it covers the tag too.
void Write(engine::LogLevel level, std::string_view logTag, std::string_view message) {
  if (!AdParameters::current.logsEnabled) return;
  std::string line(logTag);
  line += message;
  engine::Log::Write(level, WithoutControlCharacters(line));
}

}  // namespace

void AdsLogger::Log(std::string_view logTag, std::string_view message) {
  Write(engine::LogLevel::Info, logTag, message);
}
void AdsLogger::LogWarning(std::string_view logTag, std::string_view message) {
  Write(engine::LogLevel::Warning, logTag, message);
}
void AdsLogger::LogError(std::string_view logTag, std::string_view message) {
  Write(engine::LogLevel::Error, logTag, message);
}
