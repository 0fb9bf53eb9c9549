/*
 * Sends tagged ad messages to the engine log while logging is on. The three levels meet in Write,
 * which joins tag and message and cleans the line. Logging starts off, so messages before
 * SetEnabled(true) are dropped, not queued.
 */
#include "ads/rules/logger.h"

#include "platform/base/log.h"

namespace Vexlo::Ads::Internal {
namespace {

bool logsEnabled = false;

void Write(engine::LogLevel level, std::string_view logTag, std::string_view message) {
  if (!logsEnabled) return;
  std::string line(logTag);
  line += message;
  engine::Log::Write(level, WithoutControlCharacters(line));
}

}  // namespace

void Logger::Log(std::string_view logTag, std::string_view message) {
  Write(engine::LogLevel::Info, logTag, message);
}
void Logger::LogWarning(std::string_view logTag, std::string_view message) {
  Write(engine::LogLevel::Warning, logTag, message);
}
void Logger::LogError(std::string_view logTag, std::string_view message) {
  Write(engine::LogLevel::Error, logTag, message);
}

void Logger::SetEnabled(bool enabled) { logsEnabled = enabled; }
bool Logger::Enabled() { return logsEnabled; }

std::string WithoutControlCharacters(std::string_view text) {
  std::string clean(text);
  for (char& c : clean) {
    // Where char is signed, UTF-8 bytes such as 0xC3 are negative and would pass the below-0x20
    // test; the cast keeps accented text intact.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) c = '?';
  }
  return clean;
}

}  // namespace Vexlo::Ads::Internal
