#pragma once
#include <string_view>

// The ads library's log: the tag followed by the message, written only while ad logging is on
// (AdParameters::current.logsEnabled). Much of what it logs comes from downloaded documents, so
// every line is stripped of control characters.
class AdsLogger {
 public:
  static void Log(std::string_view logTag, std::string_view message);
  static void LogWarning(std::string_view logTag, std::string_view message);
  static void LogError(std::string_view logTag, std::string_view message);
};
