#pragma once
#include <sstream>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

const char* LogLevelName(LogLevel level);

class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(LogLevel level, std::string_view message) = 0;
};

// The one log of the process. Sinks are called on the thread that logs; stderr and the log file
// are written under a lock so that the ads stand-in's threads can log too.
class Log {
 public:
  static void Info(std::string_view message) { Write(LogLevel::Info, message); }
  static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  static void Error(std::string_view message) { Write(LogLevel::Error, message); }
  static void Write(LogLevel level, std::string_view message);

  static void AddSink(LogSink* sink);
  static void RemoveSink(LogSink* sink);
  static void SetStderr(bool enabled);
  // Also append every line to this file; false when it cannot be opened.
  static bool SetFile(const std::string& path);
  static void CloseFile();
};

// Builds a message from pieces: Log::Info(Str("[Game] lap ", lap)).
template <typename... Parts>
std::string Str(const Parts&... parts) {
  std::ostringstream out;
  (out << ... << parts);
  return out.str();
}

}  // namespace engine
