#pragma once
#include <string>
#include <string_view>

namespace Vexlo::Ads::Internal {

// The ads library's log: a tag and a message to the engine log, only while ad logging is on.
// Every line is stripped of control characters, since much of what the ads code logs comes from
// downloaded documents.
class Logger {
 public:
  static void Log(std::string_view logTag, std::string_view message);
  static void LogWarning(std::string_view logTag, std::string_view message);
  static void LogError(std::string_view logTag, std::string_view message);

  // Set by the facade from its parameters.
  static void SetEnabled(bool enabled);
  static bool Enabled();
};

// `text` with every control character (and DEL) replaced by '?', safe for one log line.
std::string WithoutControlCharacters(std::string_view text);

}  // namespace Vexlo::Ads::Internal
